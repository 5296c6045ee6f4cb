#include "QueueList.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

QueueList::QueueList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::DropOnly);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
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
