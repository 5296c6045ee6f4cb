/*
 * Hands files to a DetailsReader on its own thread and puts the results on the queue's items. Each
 * file gets a number that travels with the request and comes back with the details, and m_entries
 * maps it to the item. The reader is reached through queued calls, so its state is touched on its
 * own thread alone.
 */
#include "FileDetailsQueue.h"

#include "DetailsReader.h"

#include "batch/QueueMark.h"

#include <QAbstractItemModel>

namespace {

constexpr int kProbesAtOnce = 2;

} // namespace

FileDetailsQueue::FileDetailsQueue(QAbstractItemModel& names, const QString& tool, QObject* parent)
    : QObject(parent)
    , m_names(names)
{
    qRegisterMetaType<MediaDetails>();
    m_thread.setObjectName(QStringLiteral("FileDetails"));
    // Made without a parent, because Qt does not move an object that has one to another thread.
    m_reader = new DetailsReader(tool);
    m_reader->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_reader, &QObject::deleteLater);
    connect(m_reader, &DetailsReader::detailsRead, this, &FileDetailsQueue::take, Qt::QueuedConnection);
    // An emptied queue's files need not be read any more.
    const auto forgetWhenEmpty = [this] {
        // Removing some of the rows changes nothing here; their indexes turn invalid and take
        // skips them.
        if (m_names.rowCount() > 0)
            return;
        m_entries.clear();
        QMetaObject::invokeMethod(m_reader, &DetailsReader::forgetWaiting, Qt::QueuedConnection);
    };
    connect(&m_names, &QAbstractItemModel::rowsRemoved, this, forgetWhenEmpty);
    connect(&m_names, &QAbstractItemModel::modelReset, this, forgetWhenEmpty);
    m_thread.start(QThread::LowPriority);
}

FileDetailsQueue::~FileDetailsQueue()
{
    // The reader goes with its thread; a probe still running is ended.
    m_thread.quit();
    // The thread must have ended before the m_thread member is destroyed.
    m_thread.wait();
}

void FileDetailsQueue::add(const QPersistentModelIndex& entry, const QString& path)
{
    const quint64 id = m_next++;
    m_entries.insert(id, entry);
    QMetaObject::invokeMethod(m_reader, [reader = m_reader, id, path] { reader->read(id, path); },
                              Qt::QueuedConnection);
}

void FileDetailsQueue::setHeld(bool held)
{
    const int limit = held ? 0 : kProbesAtOnce;
    QMetaObject::invokeMethod(m_reader, [reader = m_reader, limit] { reader->setLimit(limit); },
                              Qt::QueuedConnection);
}

void FileDetailsQueue::take(quint64 id, const MediaDetails& details)
{
    const QPersistentModelIndex entry = m_entries.take(id);
    // A number no longer in the map, after the queue was emptied, also yields an invalid index.
    if (!entry.isValid())
        return; // removed meanwhile
    m_names.setData(entry, QVariant::fromValue(details), QueueDetailsRole);
    emit detailsChanged(entry);
}
