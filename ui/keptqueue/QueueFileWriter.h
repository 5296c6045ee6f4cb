#pragma once

#include "KeptEntry.h"
#include "RunLogStore.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Writes the kept queue on a thread of its own, so that serialising, writing
// and syncing never hold the window. Only the latest queue handed in matters:
// one that arrives while another is being written replaces any still waiting.
// A write that fails (a full disk) is tried again a while later, each time a
// little later, until it succeeds or a newer queue replaces it.
class QueueFileWriter {
public:
    // Told on the writer thread after every write tried: the empty text when
    // the queue is on disk, else why it is not.
    using Report = std::function<void(const QString& error)>;

    static constexpr std::chrono::milliseconds kFirstRetryDelay{500};
    static constexpr std::chrono::milliseconds kLongestRetryDelay{30000};

    explicit QueueFileWriter(const QString& path, Report report = {});
    // Finishes what was handed in, then ends the thread; a failed write is
    // not tried again.
    ~QueueFileWriter();
    QueueFileWriter(const QueueFileWriter&) = delete;
    QueueFileWriter& operator=(const QueueFileWriter&) = delete;

    void submit(KeptEntries entries);
    // Returns once everything handed in has been tried once.
    void waitUntilWritten();
    // True while something handed in has not yet been tried.
    bool busy() const;
    // Writes and removals tried so far, again-tried ones included.
    int writes() const;

private:
    void run();
    // On the writer thread: the runs beside the queue, then the queue.
    bool write(const KeptEntries& entries, QString* error);

    const QString m_path;
    const Report m_report;
    RunLogStore m_runs; // the writer thread's alone
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<KeptEntries> m_pending;
    std::optional<KeptEntries> m_failed; // to be tried again
    bool m_writing = false;
    bool m_stopping = false;
    int m_writes = 0;
    std::thread m_thread; // started by the first submit
};
