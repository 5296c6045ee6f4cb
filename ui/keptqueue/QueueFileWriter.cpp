/*
 * Hands queues from the caller's thread to a writer thread through m_pending. submit() fills it
 * and wakes run(), which takes the queue out under the mutex, writes it with the mutex released
 * and reports the result. A failed queue moves to m_failed and waits there for its next try,
 * unless a newer one is pending. m_idle wakes waitUntilWritten() when nothing is pending.
 */
#include "QueueFileWriter.h"

#include "KeptExtras.h"
#include "QueueFile.h"

#include <QFile>

#include <algorithm>

QueueFileWriter::QueueFileWriter(const QString& path, Report report)
    : m_path(path)
    , m_report(std::move(report))
    , m_runs(path)
{
}

// run() returns only with m_pending empty, so a queue just handed in is still written before
// join() returns. If nothing was ever submitted there is no thread to join.
QueueFileWriter::~QueueFileWriter()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void QueueFileWriter::submit(KeptEntries entries)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = std::move(entries);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void QueueFileWriter::waitUntilWritten()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // m_failed is not asked about: a queue waiting for another try does not hold the caller.
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
}

bool QueueFileWriter::busy() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending || m_writing;
}

int QueueFileWriter::writes() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

void QueueFileWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto retryDelay = kFirstRetryDelay;
    for (;;) {
        const auto due = [this] { return m_pending || m_stopping; };
        if (m_failed) {
            // Woken early only by a newer queue or the end.
            m_wake.wait_until(lock, std::chrono::steady_clock::now() + retryDelay, due);
            if (m_stopping && !m_pending)
                return;
        } else {
            m_wake.wait(lock, due);
            if (!m_pending)
                return; // stopping, nothing left to write
        }
        KeptEntries entries = m_pending ? std::move(*m_pending) : std::move(*m_failed);
        const bool again = !m_pending;
        m_pending.reset();
        m_failed.reset();
        // Set before the mutex is released, so busy() never sees a gap between taking the queue
        // and writing it.
        m_writing = true;
        lock.unlock();
        QString error;
        const bool written = write(entries, &error);
        if (m_report)
            m_report(written ? QString() : error);
        lock.lock();
        m_writing = false;
        ++m_writes;
        if (written) {
            retryDelay = kFirstRetryDelay;
        } else {
            if (!m_pending)
                m_failed = std::move(entries);
            // Only a repeated failure doubles the wait: 500 ms, 1000, 2000 and so on to 16000,
            // then 30000 instead of 32000.
            if (again)
                retryDelay = std::min(retryDelay * 2, kLongestRetryDelay);
        }
        if (!m_pending)
            m_idle.notify_all();
    }
}

bool QueueFileWriter::write(const KeptEntries& entries, QString* error)
{
    const KeptExtras extras(m_path);
    if (entries.isEmpty()) {
        if (!QueueFile::write(m_path, entries, error))
            return false;
        m_runs.removeUnused(entries);
        extras.write(entries, QByteArray());
        return true;
    }
    const QByteArray data = QueueFile::encode(entries);
    // The queue matters more than its logs and base folders: it is written
    // even when they could not be, and the whole is tried again.
    QString runsError;
    // Taken from the encoded data, so the files beside the queue can be written first and still
    // carry the stamp of the queue file that follows.
    const QByteArray stamp = QueueFile::stampOf(data);
    const bool runsWritten = m_runs.write(entries, stamp, &runsError) && extras.write(entries, stamp, &runsError);
    if (!QueueFile::writeEncoded(m_path, data, error))
        return false;
    m_runs.removeUnused(entries);
    if (!runsWritten && error)
        *error = runsError;
    // False even though the queue itself is on disk, which makes run() try the whole again.
    return runsWritten;
}
