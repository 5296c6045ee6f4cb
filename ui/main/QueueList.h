#pragma once

#include <QListWidget>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <vector>

class QueueMarkDelegate;

// The visible queue list: accepts files dropped from the desktop and reports
// their local paths in the drop's order. Its selection is a single row that a
// click never clears.
//
// Every row has one size, the largest any entry needs (entries are one line
// each), so a layout of thousands of rows costs no more than one of a few:
// each row is measured once when it comes or changes, a slice at a time
// between other events, never all of them on every layout.
class QueueList : public QListWidget {
    Q_OBJECT
public:
    explicit QueueList(QWidget* parent = nullptr);
    ~QueueList() override;

    // False while rows added or changed wait to be measured.
    bool allRowsMeasured() const;

signals:
    void pathsDropped(const QStringList& paths);
    // The context menu is asked for, by the mouse over row (-1: no row) or by
    // the keyboard for the current row; globalPos is where it goes.
    void contextMenuWanted(int row, const QPoint& globalPos);

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    QueueMarkDelegate* markDelegate() const;
    void forgetSizes(int first, int last);
    void forgetAllSizes();
    void measureSome();
    void applyLargestSize();

    // Per row; an invalid size is not measured yet.
    std::vector<QSize> m_sizes;
    QTimer m_measure;
};
