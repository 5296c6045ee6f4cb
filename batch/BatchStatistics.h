#pragma once

#include "batch/QueueMark.h"

#include <QString>

#include <optional>

// The figures of one batch for the "Statistics" panel: how its runs ended,
// how long it has run and how long it may still take. Times are milliseconds
// on one clock the caller reads; nothing here reads a clock itself. Paused,
// the batch's own clock stands still: paused time counts nowhere.
class BatchStatistics {
public:
    void start(qint64 now);
    void fileStarted(qint64 now);
    // The started file's run ended as the mark says (Converted, Converted
    // With Problems, Failed or Stopped); nothing when no file was started.
    void fileEnded(qint64 now, QueueMark outcome);
    // With several files at once, which are not timed one by one: one of
    // them ended as the mark says.
    void oneEnded(QueueMark outcome);
    void finish(qint64 now);
    void pause(qint64 now);
    void resume(qint64 now);
    bool paused() const { return m_pausedAt >= 0; }

    bool running() const { return m_running; }
    int converted() const { return m_converted; }
    int failed() const { return m_failed; }
    int stopped() const { return m_stopped; }
    int withProblems() const { return m_withProblems; } // converted with problems
    int skipped() const { return m_skipped; }
    int ended() const { return m_converted + m_withProblems + m_failed + m_stopped + m_skipped; }

    // How long the batch has run; at its end, how long it took.
    qint64 elapsed(qint64 now) const;
    // Time left for the whole batch: the running file at its reported
    // percentage (-1 unknown), then filesAfter more at the pace so far. None
    // until there is something to go by: an ended file or a percentage.
    std::optional<qint64> timeLeft(qint64 now, int percent, int filesAfter) const;
    // Time left with several files at once, at the batch's pace so far:
    // `done` files' worth is done (ended files and what the running ones
    // told), `left` files' worth is not. None until something is done.
    std::optional<qint64> timeLeftAtPace(qint64 now, double done, double left) const;

    // "2 converted, 1 failed, 1 stopped in 0:42"; with files converted with
    // problems or skipped, "2 converted, 1 with problems, 1 failed, 1 stopped,
    // 3 skipped in 0:42"
    QString summary() const;
    // The same in English whatever the language: what scripts read.
    QString summaryInEnglish() const;

    // "0:07", "12:34", "1:02:03"
    static QString formatDuration(qint64 milliseconds);

private:
    QString summaryText(bool translated) const;
    void count(QueueMark outcome);
    // The batch's own clock at the caller's now: paused time taken out.
    qint64 batchTime(qint64 now) const;

    bool m_running = false;
    qint64 m_start = 0;
    qint64 m_end = 0;
    qint64 m_fileStart = -1;
    qint64 m_endedFilesTime = 0;
    int m_converted = 0;
    int m_failed = 0;
    int m_stopped = 0;
    int m_withProblems = 0;
    int m_skipped = 0;
    qint64 m_pausedTotal = 0;
    qint64 m_pausedAt = -1;
};
