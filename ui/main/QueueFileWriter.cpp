/*
 * Hands queue snapshots from the caller to one writer thread through a single slot, m_pending. The
 * mutex guards the slot, the flags and the count; m_wake tells the thread of work or of the end,
 * and m_idle tells waiters that nothing is left.
 */
#include "QueueFileWriter.h"

#include "QueueFile.h"

QueueFileWriter::QueueFileWriter(const QString& path)
    : m_path(path)
{
}

QueueFileWriter::~QueueFileWriter()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    // Without any submit() there is no thread to join.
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
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        // The slot is looked at before stopping counts, so a queue handed in just before
        // destruction is still written.
        if (!m_pending)
            return; // stopping, nothing left to write
        const KeptEntries entries = std::move(*m_pending);
        m_pending.reset();
        // Set under the same lock that empties the slot, so waitUntilWritten() cannot find both
        // clear before the write has begun.
        m_writing = true;
        // Released for the slow part, so that submit() never waits for the disk.
        lock.unlock();
        // A failed write leaves the previous file; the next change tries again.
        QueueFile::write(m_path, entries);
        lock.lock();
        m_writing = false;
        ++m_writes;
        if (!m_pending)
            m_idle.notify_all();
    }
}
