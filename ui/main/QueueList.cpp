#include "QueueList.h"

#include "batch/QueueMark.h"
#include "ui/marks/QueueMarkDelegate.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

// How long one slice of measuring may hold the event loop.
constexpr qint64 kMeasureSliceNs = 4000000;

} // namespace

QueueList::QueueList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::DropOnly);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setUniformItemSizes(true);

    m_measure.setSingleShot(true);
    m_measure.setInterval(0);
    connect(&m_measure, &QTimer::timeout, this, &QueueList::measureSome);
    const QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        m_sizes.insert(m_sizes.begin() + first, std::size_t(last - first + 1), QSize());
        m_measure.start();
    });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        m_sizes.erase(m_sizes.begin() + first, m_sizes.begin() + last + 1);
        applyLargestSize();
    });
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                // A file's details are not drawn in its row.
                if (roles.size() == 1 && roles.first() == QueueDetailsRole)
                    return;
                forgetSizes(topLeft.row(), bottomRight.row());
            });
    connect(rows, &QAbstractItemModel::modelReset, this, &QueueList::forgetAllSizes);
    connect(rows, &QAbstractItemModel::layoutChanged, this, &QueueList::forgetAllSizes);
    connect(rows, &QAbstractItemModel::rowsMoved, this, &QueueList::forgetAllSizes);
}

QueueList::~QueueList()
{
    // The rows' model is a child, deleted (and reset) after this part of the
    // list is gone: its signals must no longer reach it, nor the list's other
    // children that watch it (what the entries say to assistive tools).
    disconnect(model(), nullptr, this, nullptr);
    for (QObject* child : children()) {
        if (child != model())
            disconnect(model(), nullptr, child, nullptr);
    }
}

bool QueueList::allRowsMeasured() const
{
    return !m_measure.isActive();
}

void QueueList::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        emit contextMenuWanted(indexAt(event->pos()).row(), event->globalPos());
        return;
    }
    // The menu key: the current row, under it rather than where the pointer is.
    const QModelIndex current = currentIndex();
    const QRect rect = current.isValid() ? visualRect(current) : QRect();
    const QPoint at = rect.isValid() ? rect.bottomLeft() : QPoint(0, 0);
    emit contextMenuWanted(current.row(), viewport()->mapToGlobal(at));
}

void QueueList::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetAllSizes();
}

QueueMarkDelegate* QueueList::markDelegate() const
{
    return qobject_cast<QueueMarkDelegate*>(itemDelegate());
}

void QueueList::forgetSizes(int first, int last)
{
    if (first < 0 || last >= int(m_sizes.size()))
        return;
    std::fill(m_sizes.begin() + first, m_sizes.begin() + last + 1, QSize());
    m_measure.start();
}

void QueueList::forgetAllSizes()
{
    m_sizes.assign(std::size_t(count()), QSize());
    applyLargestSize(); // an emptied list forgets its widest entry at once
    if (!m_sizes.empty())
        m_measure.start();
}

void QueueList::measureSome()
{
    QueueMarkDelegate* delegate = markDelegate();
    if (!delegate)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QElapsedTimer slice;
    slice.start();
    const QAbstractItemModel* rows = model();
    bool unmeasuredLeft = false;
    for (std::size_t row = 0; row < m_sizes.size(); ++row) {
        if (m_sizes[row].isValid())
            continue;
        if (slice.nsecsElapsed() > kMeasureSliceNs) {
            unmeasuredLeft = true;
            break;
        }
        m_sizes[row] = delegate->entrySize(option, rows->index(int(row), 0));
    }
    applyLargestSize();
    if (unmeasuredLeft)
        m_measure.start();
}

void QueueList::applyLargestSize()
{
    QueueMarkDelegate* delegate = markDelegate();
    if (!delegate)
        return;
    QSize largest(0, 0);
    for (const QSize& size : m_sizes) {
        if (size.isValid())
            largest = largest.expandedTo(size);
    }
    if (largest == delegate->rowSize())
        return;
    delegate->setRowSize(largest);
    scheduleDelayedItemsLayout();
}

void QueueList::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void QueueList::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void QueueList::dropEvent(QDropEvent* event)
{
    QStringList paths;
    const QMimeData* data = event->mimeData();
    if (data && data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            if (!url.isLocalFile())
                continue;
            QString path = url.toLocalFile();
            // Some file managers end a folder's URL with a slash; the queue
            // wants the folder itself.
            while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
                path.chop(1);
            if (!path.isEmpty())
                paths << path;
        }
    }
    event->acceptProposedAction();
    if (!paths.isEmpty())
        emit pathsDropped(paths);
}

QItemSelectionModel::SelectionFlags QueueList::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const
{
    // A click on the empty space below the entries keeps the selection.
    if (!index.isValid() && event
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseMove))
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // A control-click would deselect the selected row; a click only ever
    // selects.
    if (index.isValid() && (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}
