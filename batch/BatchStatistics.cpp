/*
 * Keeps a batch's counts and times, and works out elapsed time, time left and a summary line from
 * them. Every time the caller passes in goes through batchTime(), which takes the pauses out, so
 * file times and totals share one clock. start() resets everything, and finish() freezes the end
 * time that elapsed() and the summary then use.
 */
#include "BatchStatistics.h"

#include <QCoreApplication>

#include <algorithm>

void BatchStatistics::start(qint64 now)
{
    *this = BatchStatistics();
    m_running = true;
    // No pause has been counted yet, so this is also the batch's own time and can be subtracted
    // from later batchTime() values.
    m_start = now;
}

qint64 BatchStatistics::batchTime(qint64 now) const
{
    // Started at 1000, paused at 5000 and asked at 8000, this gives 8000 - 0 - 3000 = 5000, the
    // same as when the pause began.
    return now - m_pausedTotal - (m_pausedAt >= 0 ? std::max<qint64>(0, now - m_pausedAt) : 0);
}

void BatchStatistics::pause(qint64 now)
{
    // A second call during a pause keeps the first start; moving it would count the time in
    // between as running.
    if (m_running && m_pausedAt < 0)
        m_pausedAt = now;
}

void BatchStatistics::resume(qint64 now)
{
    if (m_pausedAt < 0)
        return;
    m_pausedTotal += std::max<qint64>(0, now - m_pausedAt);
    m_pausedAt = -1;
}

void BatchStatistics::fileStarted(qint64 now)
{
    m_fileStart = batchTime(now);
}

void BatchStatistics::fileEnded(qint64 now, QueueMark outcome)
{
    if (m_fileStart < 0)
        return; // no file was started
    m_endedFilesTime += std::max<qint64>(0, batchTime(now) - m_fileStart);
    // Back to -1, so a second end for the same file counts nothing.
    m_fileStart = -1;
    count(outcome);
}

void BatchStatistics::oneEnded(QueueMark outcome)
{
    // Adds no file time: timeLeftAtPace() works from the elapsed time instead.
    count(outcome);
}

void BatchStatistics::count(QueueMark outcome)
{
    switch (outcome) {
    case QueueMark::Converted:
        ++m_converted;
        break;
    case QueueMark::Failed:
        ++m_failed;
        break;
    case QueueMark::Stopped:
        ++m_stopped;
        break;
    case QueueMark::ConvertedWithProblems:
        ++m_withProblems;
        break;
    case QueueMark::Skipped:
        ++m_skipped;
        break;
    case QueueMark::None:
    case QueueMark::Running:
        break;
    }
}

void BatchStatistics::finish(qint64 now)
{
    if (!m_running)
        return;
    m_running = false;
    // Taken before the pause fields are cleared, because batchTime() needs them to leave out a
    // pause that is still open.
    m_end = batchTime(now);
    m_pausedTotal = 0;
    m_pausedAt = -1;
    m_fileStart = -1;
}

qint64 BatchStatistics::elapsed(qint64 now) const
{
    return std::max<qint64>(0, (m_running ? batchTime(now) : m_end) - m_start);
}

std::optional<qint64> BatchStatistics::timeLeft(qint64 now, int percent, int filesAfter) const
{
    const qint64 onFile = m_fileStart >= 0 ? std::max<qint64>(0, batchTime(now) - m_fileStart) : 0;
    // Zero percent is treated as unknown too, as the estimates below divide by it.
    const bool knownPercent = m_fileStart >= 0 && percent > 0 && percent <= 100;
    const int endedFiles = ended();

    // One file's time: the ended files' average, else what the running one
    // is heading for.
    qint64 perFile = 0;
    if (endedFiles > 0)
        perFile = m_endedFilesTime / endedFiles;
    else if (knownPercent)
        perFile = onFile * 100 / percent;
    else
        return std::nullopt;

    qint64 currentLeft = 0;
    if (knownPercent)
        currentLeft = onFile * (100 - percent) / percent;
    else if (m_fileStart >= 0)
        currentLeft = std::max<qint64>(0, perFile - onFile);
    // Two ended files took 60000 together, so 30000 each. The running one is at 25 percent after
    // 10000, which leaves 10000 * 75 / 25 = 30000; with three files after it the result is 30000 +
    // 90000 = 120000.
    return currentLeft + std::max(0, filesAfter) * perFile;
}

std::optional<qint64> BatchStatistics::timeLeftAtPace(qint64 now, double done, double left) const
{
    if (done <= 0)
        return std::nullopt;
    // 60000 elapsed with 1.5 files done and 3 left gives 60000 * 3 / 1.5 = 120000.
    return qint64(elapsed(now) * std::max(0.0, left) / done);
}

QString BatchStatistics::summary() const
{
    return summaryText(true);
}

QString BatchStatistics::summaryInEnglish() const
{
    return summaryText(false);
}

QString BatchStatistics::summaryText(bool translated) const
{
    // Each count has its own plural forms.
    const auto say = [translated](const char* text, int n) {
        return translated ? QCoreApplication::translate("BatchStatistics", text, nullptr, n)
                          : QString::fromLatin1(text).replace(QLatin1String("%n"), QString::number(n));
    };
    // Files converted with problems and skipped ones are counted apart, and
    // named only when there are some: most batches have none.
    const QString withProblems = m_withProblems > 0 ? say(QT_TRANSLATE_N_NOOP("BatchStatistics", ", %n with problems"), m_withProblems) : QString();
    const QString skipped = m_skipped > 0 ? say(QT_TRANSLATE_N_NOOP("BatchStatistics", ", %n skipped"), m_skipped) : QString();
    const QString form = translated ? QCoreApplication::translate("BatchStatistics", "%1%2, %3, %4%5 in %6",
                                                                  "converted, with problems, failed, stopped, skipped, time")
                                    : QStringLiteral("%1%2, %3, %4%5 in %6");
    // One arg() call fills all six places in a single pass; the optional parts bring their own
    // comma or are empty.
    return form.arg(say(QT_TRANSLATE_N_NOOP("BatchStatistics", "%n converted"), m_converted), withProblems,
                    say(QT_TRANSLATE_N_NOOP("BatchStatistics", "%n failed"), m_failed),
                    say(QT_TRANSLATE_N_NOOP("BatchStatistics", "%n stopped"), m_stopped), skipped,
                    formatDuration(elapsed(m_end)));
}

QString BatchStatistics::formatDuration(qint64 milliseconds)
{
    const qint64 seconds = std::max<qint64>(0, milliseconds) / 1000;
    const qint64 hours = seconds / 3600;
    // 3723 seconds hold 62 whole minutes; 62 % 60 leaves the 2 shown after the hour.
    const qint64 minutes = seconds / 60 % 60;
    const QString secondsText = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
    return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
}
