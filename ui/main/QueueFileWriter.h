#pragma once

#include "KeptEntry.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Writes the kept queue on a thread of its own, so that serialising, writing
// and syncing never hold the window. Only the latest queue handed in matters:
// one that arrives while another is being written replaces any still waiting.
class QueueFileWriter {
public:
    explicit QueueFileWriter(const QString& path);
    // Finishes what was handed in, then ends the thread.
    ~QueueFileWriter();
    QueueFileWriter(const QueueFileWriter&) = delete;
    QueueFileWriter& operator=(const QueueFileWriter&) = delete;

    void submit(KeptEntries entries);
    // Returns once everything handed in is on disk (or failed to get there).
    void waitUntilWritten();
    // True while something handed in is not yet written.
    bool busy() const;
    // Files written or removed so far.
    int writes() const;

private:
    void run();

    const QString m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<KeptEntries> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    int m_writes = 0;
    std::thread m_thread; // started by the first submit
};
