// The queue's marks and the "Statistics" panel's batch figures: the running
// file's progress, the batch's times, its summary and the selected entry's
// failure reason.
#include "frmMain.h"

#include "batch/BatchDriver.h"
#include "ui/marks/QueueEntryMarks.h"
#include "QueueList.h"
#include "reasons/ReasonText.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace {

// Kept in English with the queue; shown through ReasonText.
const QString kStoppedReason = QStringLiteral("Stop was pressed before the conversion was finished");

} // namespace

// Sets the mark, the reason and the paused state of one entry together. The persistent index
// follows the entry when rows above it are removed, so the row is looked up only now.
void frmMain::markEntry(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason)
{
    if (!entry.isValid())
        return; // removed while it ran
    QListWidgetItem* item = lstFilename->item(entry.row());
    setQueueMark(item, mark, reason);
    // An entry that starts while the batch is paused starts paused.
    const bool paused = mark == QueueMark::Running && m_driver->paused();
    // Any mark other than Running clears the role, so an entry that ended during a pause does not
    // go on looking paused.
    if (item)
        item->setData(QueuePausedRole, paused ? QVariant(true) : QVariant());
    if (paused)
        showPausedStatus();
    if (item && item->isSelected())
        showSelectedReason();
}

// The value is a percentage, -1 for running without a figure, or an invalid variant once the entry
// no longer runs.
void frmMain::setEntryProgress(const QPersistentModelIndex& entry, const QVariant& percent)
{
    if (!entry.isValid())
        return;
    QListWidgetItem* item = lstFilename->item(entry.row());
    if (!item)
        return;
    item->setData(QueueProgressRole, percent); // no change, no signal
    if (item->isSelected())
        showSelectedReason();
}

// Chooses the text kept with the mark. A stop has its own fixed reason, a good conversion with a
// note keeps the note, and one with problems keeps both: reason "A" and note "B" become two lines,
// A above B. In other cases the reason stands as given.
void frmMain::entryEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason,
                         const QString& note)
{
    setEntryProgress(entry, QVariant());
    QString told = reason;
    if (mark == QueueMark::Stopped)
        told = kStoppedReason;
    else if (mark == QueueMark::Converted && !note.isEmpty())
        told = note;
    else if (mark == QueueMark::ConvertedWithProblems && !note.isEmpty())
        told = reason + QLatin1Char('\n') + note;
    markEntry(entry, mark, told);
}

void frmMain::runEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason,
                       const QString& note)
{
    entryEnded(entry, mark, reason, note);
    // A run that ends outside a batch is marked but not counted.
    if (m_batch.running())
        m_batch.fileEnded(m_batchClock.elapsed(), mark);
}

void frmMain::beginBatch()
{
    m_batchClock.start();
    // Times are milliseconds since the clock was started, so the batch begins at 0. It must be
    // started before showBatchRunning, whose update does nothing while no batch runs.
    m_batch.start(0);
    // Names taken by the last batch must not influence this one's.
    m_driver->outputNames().clear();
    showBatchRunning(true);
    mmuPause->setEnabled(true);
}

void frmMain::endBatch()
{
    // A second call ends here, so batchEnded is sent once for each batch.
    if (!m_batch.running())
        return;
    m_batch.finish(m_batchClock.elapsed());
    endPause();
    // This also hides the summary, so the summary can be shown only after it.
    showBatchRunning(false);
    if (m_batch.ended() > 0) {
        showSummary();
        lblSummary->show();
    }
    // Sent last: batchEndedForPower reads the ended count and the summary, which are final only
    // after finish.
    emit batchEnded();
}

void frmMain::showSummary()
{
    lblSummary->setText(tr("Last batch: %1").arg(m_batch.summary()));
}

void frmMain::showBatchRunning(bool running)
{
    lblSummary->hide();
    for (QWidget* figure : {static_cast<QWidget*>(lblFileCount), static_cast<QWidget*>(prgFile),
                            static_cast<QWidget*>(lblElapsed), static_cast<QWidget*>(lblTimeLeft)})
        figure->setVisible(running);
    if (running) {
        prgFile->setRange(0, 0); // nothing known yet
        updateBatchProgress();
    }
}

// May be called at any time, as a language change does; without a running batch it leaves the
// panel alone.
void frmMain::updateBatchProgress()
{
    if (!m_batch.running())
        return;
    const qint64 now = m_batchClock.elapsed();
    if (m_driver->severalRunning()) {
        updateSeveralProgress(now);
        return;
    }
    const int count = lstFilename->count();
    const QPersistentModelIndex& running = m_driver->windowEntry();
    // Between two files no entry is running, and the selected row stands in for it.
    const int row = running.isValid() ? running.row() : selectedPosition();
    const auto [position, total] = m_driver->positionInBatch(row);
    lblFileCount->setText(row >= 0 ? tr("File %1 of %n", nullptr, total).arg(position)
                                   : tr("%n files queued", nullptr, count));

    const int percent = conversionRunning() ? AVC1->Progress() : -1;
    showPercent(prgFile, percent);
    // At file 2 of 5, three files come after the running one, and the time left has to cover them
    // too.
    const int filesAfter = row >= 0 ? total - position : 0;
    showBatchTimes(now, m_batch.timeLeft(now, percent, filesAfter));
}

// With 2 files ended, 2 running that are half a file done together, and 1 waiting, the total is 5
// and 2.5 are done: the bar shows 50 and 2.5 files' work is left.
void frmMain::updateSeveralProgress(qint64 now)
{
    // The batch as a whole: ended files, and the running ones as far as they
    // have told.
    const int ended = m_batch.ended();
    const int total = ended + m_driver->runningCount() + m_driver->entriesWaiting();
    lblFileCount->setText(tr("%n of %1 done", nullptr, ended).arg(total));

    const double done = ended + m_driver->runningDone();
    // An empty total gives the busy bar instead of a division by zero. The percentage is cut, not
    // rounded, so 100 appears only when everything is done.
    showPercent(prgFile, total == 0 ? -1 : int(100 * done / total));
    showBatchTimes(now, m_batch.timeLeftAtPace(now, done, total - done));
}

void frmMain::showPercent(QProgressBar* bar, int percent)
{
    if (percent < 0) {
        bar->setRange(0, 0); // busy: no figure
    } else {
        // The range is set each time because a busy bar has the range 0 to 0, in which no value
        // would show.
        bar->setRange(0, 100);
        bar->setValue(std::min(percent, 100));
    }
}

void frmMain::showBatchTimes(qint64 now, std::optional<qint64> left)
{
    lblElapsed->setText(tr("Elapsed: %1").arg(BatchStatistics::formatDuration(m_batch.elapsed(now))));
    // Two dashes stand for a time that cannot be estimated yet.
    lblTimeLeft->setText(tr("Time left: %1").arg(left ? BatchStatistics::formatDuration(*left) : QStringLiteral("--")));
}

// Brings all that is shown about the selected entry up to date. It is called whenever the
// selection, a mark or progress changes, and copes with no selection, where the reason line and
// the bar are hidden.
void frmMain::showSelectedReason()
{
    const int position = selectedPosition();
    const QListWidgetItem* item = position >= 0 ? lstFilename->item(position) : nullptr;
    const QueueMark mark = queueMarkOf(item);

    // Several at once: the selected entry's own progress, while it runs.
    const bool selectedRuns = m_driver->severalRunning() && mark == QueueMark::Running;
    if (selectedRuns) {
        // A value not yet set is treated like -1, so the bar is busy until the first figure comes.
        showPercent(prgSelected,
                    item->data(QueueProgressRole).isValid() ? item->data(QueueProgressRole).toInt() : -1);
    }
    prgSelected->setVisible(selectedRuns);

    const QString reason = queueReasonOf(item);
    const bool show = (mark == QueueMark::Failed || mark == QueueMark::Stopped || mark == QueueMark::ConvertedWithProblems
                       || mark == QueueMark::Skipped)
                      && !reason.isEmpty();
    // The status line shows the last entry's word; this says whose reason it
    // is. A skipped entry's reason says so itself.
    const QString shown = ReasonText::translated(reason);
    const QString text = mark == QueueMark::Failed    ? tr("Failed: %1").arg(shown)
                         : mark == QueueMark::Stopped ? tr("Stopped: %1").arg(shown)
                         : mark == QueueMark::ConvertedWithProblems ? tr("Converted with problems: %1").arg(shown)
                                                                    : shown;
    // The text is emptied as well as hidden, so the label does not keep the words of an entry
    // selected before.
    lblReason->setText(show ? text : QString());
    lblReason->setVisible(show);
    showSelectedDetails();
}
