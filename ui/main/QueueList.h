#pragma once

#include <QListWidget>
#include <QStringList>

// The visible queue list: accepts files dropped from the desktop and reports
// their local paths in the drop's order. Its selection is a single row that a
// click never clears.
class QueueList : public QListWidget {
    Q_OBJECT
public:
    explicit QueueList(QWidget* parent = nullptr);

signals:
    void pathsDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
};
