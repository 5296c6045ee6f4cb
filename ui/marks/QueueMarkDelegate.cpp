#include "QueueMarkDelegate.h"

#include "QueueEntryMarks.h"
#include "QueueMarkIcons.h"
#include "reasons/ReasonText.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {

QueueMark markOf(const QModelIndex& index)
{
    return queueMarkFrom(index.data(QueueMarkRole));
}

} // namespace

QueueMarkDelegate::QueueMarkDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
    for (int mark = 0; mark < int(std::size(m_icons)); ++mark)
        m_icons[mark] = queueMarkIcon(QueueMark(mark));
    m_pausedIcon = queuePausedIcon();
}

void QueueMarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Rows share one height: a name with a line break would not fit its row.
    option->text = oneLine(option->text);
    const bool paused = markOf(index) == QueueMark::Running && index.data(QueuePausedRole).toBool();
    option->icon = paused ? m_pausedIcon : m_icons[int(markOf(index))];
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = option->icon.actualSize(QSize(16, 16));
    // Several entries may run at once: each tells how far it is after its name.
    const QVariant progress = index.data(QueueProgressRole);
    if (progress.isValid() && progress.toInt() >= 0 && markOf(index) == QueueMark::Running)
        option->text += QStringLiteral("   %1 %").arg(progress.toInt());
}

QSize QueueMarkDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return entrySize(option, index).expandedTo(m_rowSize);
}

QSize QueueMarkDelegate::entrySize(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

QString QueueMarkDelegate::oneLine(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // Unicode's mandatory breaks; CR LF is one.
        if (c == u'\r' && i + 1 < name.size() && name.at(i + 1) == u'\n')
            continue;
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x0085 || c == 0x2028 || c == 0x2029)
            shown += QChar(0x23CE);
        else
            shown += QChar(c);
    }
    return shown;
}

QString QueueMarkDelegate::toolTipOf(const QModelIndex& index)
{
    // A running or converted entry has a reason only when its output was
    // given another name.
    if (markOf(index) == QueueMark::None)
        return {};
    return ReasonText::translated(index.data(QueueReasonRole).toString());
}

bool QueueMarkDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (!event || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString text = toolTipOf(index);
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // A file name in the reason is shown as it is, never as markup.
    if (Qt::mightBeRichText(text))
        text = QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
    QToolTip::showText(event->globalPos(), text, view, option.rect);
    return true;
}
