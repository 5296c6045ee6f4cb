#pragma once

#include "batch/QueueMark.h"

#include <QIcon>
#include <QStyledItemDelegate>

// Draws each queue entry's mark beside its name (a running entry's percentage
// after it) and shows the entry's reason as its tooltip, all read from the
// entry's item data on every paint: whatever sets an entry's mark needs to do
// nothing more.
class QueueMarkDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QueueMarkDelegate(QObject* parent = nullptr);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // At least rowSize(): the queue's rows share one size.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // What the entry itself needs.
    QSize entrySize(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    const QSize& rowSize() const { return m_rowSize; }
    void setRowSize(const QSize& size) { m_rowSize = size; }

    // A name as its row shows it: on one line, each line break in it shown
    // as "⏎". The entry keeps its name as it is.
    static QString oneLine(const QString& name);

    // The tooltip of an entry: why it failed or was stopped, or why its
    // output has another name; nothing for an entry without a mark.
    static QString toolTipOf(const QModelIndex& index);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QIcon m_icons[int(kLastQueueMark) + 1]; // by mark
    QIcon m_pausedIcon;
    QSize m_rowSize{0, 0};
};
