#include "QueueInsertion.h"

#include "batch/QueueMark.h"
#include "sourcefolders/FolderWalk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// How long one turn of putting entries in may hold the event loop, and how
// many go into the lists at once within it.
constexpr qint64 kTurnNs = 6000000;
constexpr int kPart = 250;

} // namespace

// One drop being read on its thread: what it found so far, in order.
struct QueueInsertion::Drop {
    std::mutex mutex;
    QList<Entry> found; // not yet in the lists
    bool done = false;  // the thread has read everything
    std::atomic<bool> cancelled{false};
    QThread* thread = nullptr;
};

QueueInsertion::QueueInsertion(QListWidget* names, QListWidget* folders, FileEntry fileEntry, QObject* parent)
    : QObject(parent)
    , m_names(names)
    , m_folders(folders)
    , m_fileEntry(std::move(fileEntry))
{
    m_turn.setObjectName(QStringLiteral("queueInsertionTurn"));
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &QueueInsertion::insertSome);
}

QueueInsertion::~QueueInsertion()
{
    const QSignalBlocker quiet(this);
    cancel();
    for (const std::shared_ptr<Drop>& drop : m_cancelled) {
        drop->thread->wait();
        delete drop->thread;
    }
}

void QueueInsertion::add(const QStringList& paths)
{
    // A few files go in at once, in this turn, as they always have: nothing
    // was waiting before them that they could overtake.
    if (m_drops.empty() && paths.size() <= kAtOnce
        && std::none_of(paths.begin(), paths.end(), [](const QString& path) { return QFileInfo(path).isDir(); })) {
        QList<Entry> entries;
        entries.reserve(paths.size());
        for (const QString& path : paths)
            entries.append(m_fileEntry(path));
        append(entries);
        return;
    }

    auto drop = std::make_shared<Drop>();
    const FileEntry fileEntry = m_fileEntry;
    // The thread holds the drop too: it may end after this object.
    drop->thread = QThread::create([drop, paths, fileEntry, this] {
        auto hand = [&](QList<Entry> entries) {
            {
                const std::lock_guard<std::mutex> lock(drop->mutex);
                drop->found += entries;
            }
            QMetaObject::invokeMethod(this, [this] { m_turn.start(); }, Qt::QueuedConnection);
        };
        QList<Entry> files;
        for (const QString& path : paths) {
            if (drop->cancelled.load())
                break;
            if (!QFileInfo(path).isDir()) {
                files.append(fileEntry(path));
                if (files.size() >= kPart)
                    hand(std::exchange(files, {}));
                continue;
            }
            if (!files.isEmpty())
                hand(std::exchange(files, {}));
            const QString base = FolderWalk::baseFolderOf(path);
            FolderWalk::walk(
                path,
                [&](QList<FoundFile> found) {
                    QList<Entry> entries;
                    entries.reserve(found.size());
                    for (const FoundFile& file : found)
                        entries.append({file.folder, file.name, base});
                    hand(std::move(entries));
                },
                drop->cancelled);
        }
        {
            const std::lock_guard<std::mutex> lock(drop->mutex);
            drop->found += files;
            drop->done = true;
        }
        QMetaObject::invokeMethod(this, [this] { m_turn.start(); }, Qt::QueuedConnection);
    });
    const bool wasBusy = busy();
    m_drops.push_back(drop);
    drop->thread->start();
    if (!wasBusy)
        emit busyChanged(true);
}

void QueueInsertion::cancel()
{
    if (m_drops.empty())
        return;
    // Their threads end soon; they are let go once they have.
    for (const std::shared_ptr<Drop>& drop : m_drops) {
        drop->cancelled = true;
        m_cancelled.push_back(drop);
    }
    m_drops.clear();
    emit busyChanged(false);
}

void QueueInsertion::insertSome()
{
    while (!m_cancelled.empty() && m_cancelled.front()->thread->isFinished()) {
        m_cancelled.front()->thread->wait();
        delete m_cancelled.front()->thread;
        m_cancelled.pop_front();
    }
    QElapsedTimer turn;
    turn.start();
    const bool wasBusy = busy();
    bool added = false;
    while (!m_drops.empty() && turn.nsecsElapsed() < kTurnNs) {
        const std::shared_ptr<Drop> drop = m_drops.front();
        QList<Entry> part;
        bool finished = false;
        {
            const std::lock_guard<std::mutex> lock(drop->mutex);
            part = drop->found.mid(0, kPart);
            drop->found.remove(0, part.size());
            finished = drop->done && drop->found.isEmpty();
        }
        if (!part.isEmpty()) {
            append(part);
            added = true;
        }
        if (finished) {
            drop->thread->wait();
            delete drop->thread;
            m_drops.pop_front();
            continue;
        }
        if (part.isEmpty())
            break; // its thread is still reading: it starts the next turn
    }
    if (!m_drops.empty()) {
        const std::lock_guard<std::mutex> lock(m_drops.front()->mutex);
        if (!m_drops.front()->found.isEmpty() || m_drops.front()->done)
            m_turn.start();
    }
    if (added)
        emit entriesAdded();
    if (wasBusy && m_drops.empty())
        emit busyChanged(false);
}

void QueueInsertion::append(const QList<Entry>& entries)
{
    if (entries.isEmpty())
        return;
    QStringList names;
    QStringList folders;
    names.reserve(entries.size());
    folders.reserve(entries.size());
    for (const Entry& entry : entries) {
        names << entry.name;
        folders << entry.folder;
    }
    // One insertion per list: the lists and whatever watches them hear of
    // one change, however many entries.
    const int first = m_folders->count();
    {
        const QSignalBlocker blockNames(m_names);
        const QSignalBlocker blockPaths(m_folders);
        m_names->addItems(names);
        m_folders->addItems(folders);
    }
    // Set on lines nobody has read yet: the change was heard just now.
    const QSignalBlocker blockFolders(m_folders->model());
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries[i].baseFolder.isEmpty())
            m_folders->item(first + i)->setData(QueueBaseFolderRole, entries[i].baseFolder);
    }
}
