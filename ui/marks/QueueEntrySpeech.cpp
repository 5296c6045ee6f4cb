/*
 * Turns each queue entry's data into words for assistive tools and keeps them in the item's
 * accessible roles. Inserted rows, data changes and model resets all lead to update(), which
 * rewrites only texts that differ and collects their rows. Changed rows are then announced if the
 * caller asked for it and an accessibility client is active.
 */
#include "QueueEntrySpeech.h"

#include "QueueEntryMarks.h"
#include "QueueMarkDelegate.h"

#include <QAccessible>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVector>

QueueEntrySpeech::QueueEntrySpeech(QListWidget* list)
    : QObject(list)
    , m_list(list)
{
    const QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { update(first, last, false); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                update(topLeft.row(), bottomRight.row(), true);
            });
    connect(model, &QAbstractItemModel::modelReset, this, &QueueEntrySpeech::updateAll);
    // Covers entries already in the list, for which no rowsInserted will come.
    updateAll();
}

QString QueueEntrySpeech::spokenText(const QModelIndex& index, const QString& reason)
{
    const QString name = QueueMarkDelegate::oneLine(index.data(Qt::DisplayRole).toString());
    QString state;
    switch (queueMarkFrom(index.data(QueueMarkRole))) {
    case QueueMark::None:
        return name;
    case QueueMark::Running: {
        const QVariant percent = index.data(QueueProgressRole);
        // Paused is tested first, so a paused entry is spoken without its percentage. An unset
        // percentage would convert to 0, hence the isValid() test: without it the entry would read
        // "running, 0 %".
        if (index.data(QueuePausedRole).toBool())
            state = tr("paused");
        else if (percent.isValid() && percent.toInt() >= 0)
            state = tr("running, %1 %").arg(percent.toInt());
        else
            state = tr("running");
        break;
    }
    case QueueMark::Converted:
        state = tr("converted");
        break;
    case QueueMark::ConvertedWithProblems:
        state = tr("converted with problems");
        break;
    case QueueMark::Failed:
        state = tr("failed");
        break;
    case QueueMark::Stopped:
        state = tr("stopped");
        break;
    case QueueMark::Skipped:
        state = tr("skipped");
        break;
    }
    if (reason.isEmpty())
        return tr("%1, %2").arg(name, state);
    // All three texts go into one arg() call, so a "%1" inside a file name is not taken for a
    // placeholder.
    return tr("%1, %2: %3").arg(name, state, reason);
}

QString QueueEntrySpeech::spokenDescription(const QModelIndex& index)
{
    return QueueMarkDelegate::toolTipOf(index);
}

void QueueEntrySpeech::updateAll()
{
    if (m_list->count() > 0)
        update(0, m_list->count() - 1, true);
}

void QueueEntrySpeech::update(int first, int last, bool announce)
{
    // Rows are clamped to the list. A change reported with invalid indexes has row -1 at both
    // ends: first becomes 0, last stays -1, and nothing is done.
    first = qMax(first, 0);
    last = qMin(last, m_list->count() - 1);
    if (first > last)
        return;
    QVector<int> changedRows;
    {
        // setData() makes the model emit dataChanged, which is connected to this method, so
        // unblocked writes would call it again from inside the loop. The block ends with this
        // scope, before the announcements go out.
        const QSignalBlocker quiet(m_list->model());
        for (int row = first; row <= last; ++row) {
            QListWidgetItem* item = m_list->item(row);
            const QModelIndex index = m_list->model()->index(row, 0);
            const QString description = spokenDescription(index);
            const QString text = spokenText(index, description);
            bool changed = false;
            if (item->data(Qt::AccessibleTextRole).toString() != text) {
                item->setData(Qt::AccessibleTextRole, text);
                changed = true;
            }
            if (item->data(Qt::AccessibleDescriptionRole).toString() != description) {
                item->setData(Qt::AccessibleDescriptionRole, description);
                changed = true;
            }
            if (changed)
                changedRows.append(row);
        }
    }
    // New rows are announced by the list itself; a row whose words stayed
    // (a tick that changed nothing said) is not announced again.
    if (announce && QAccessible::isActive()) {
        for (int row : qAsConst(changedRows)) {
            QAccessibleEvent changed(m_list, QAccessible::NameChanged);
            changed.setChild(row);
            QAccessible::updateAccessibility(&changed);
        }
    }
}
