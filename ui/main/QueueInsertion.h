#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class QListWidget;
class QThread;

// Puts what a drop brings into the queue's two lists. A drop of a few files
// goes in at once, as it always has; one with folders, or with many files, is
// read on a thread of its own (each folder walked for its media files, each
// file's stored name looked up) and put in a part at a time, a few
// milliseconds' worth per turn of the event loop, in the drop's order, so the
// window never waits for the disk nor for ten thousand rows at once.
class QueueInsertion : public QObject {
    Q_OBJECT
public:
    // A drop of at most this many paths, none of them a folder, goes in at once.
    static constexpr int kAtOnce = 500;

    // One queue entry as a drop gives it.
    struct Entry {
        QString folder;
        QString name;
        QString baseFolder; // the folder above the dropped one it came in with; empty for a file
    };
    // How a dropped path that is not a folder becomes an entry.
    using FileEntry = std::function<Entry(const QString& path)>;

    QueueInsertion(QListWidget* names, QListWidget* folders, FileEntry fileEntry, QObject* parent = nullptr);
    // Stops the walks and waits for their threads; what is not in stays out.
    ~QueueInsertion() override;

    // The paths dropped, in the drop's order.
    void add(const QStringList& paths);
    // Nothing that is not in yet goes in (Clear All Files).
    void cancel();
    // Some of what was dropped is not in the lists yet.
    bool busy() const { return !m_drops.empty(); }

signals:
    // Entries went in (after each part of a drop read on a thread).
    void entriesAdded();
    // busy() changed.
    void busyChanged(bool busy);

private:
    struct Drop;
    void insertSome();
    void append(const QList<Entry>& entries);

    QListWidget* m_names;
    QListWidget* m_folders;
    FileEntry m_fileEntry;
    std::deque<std::shared_ptr<Drop>> m_drops; // in the order they came
    std::deque<std::shared_ptr<Drop>> m_cancelled; // their threads still ending
    QTimer m_turn;
};
