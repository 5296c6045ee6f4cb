// The queue's marks and the "Statistics" panel's batch figures: the running
// file's progress, the batch's times, its summary and the selected entry's
// failure reason.
#include "frmMain.h"

#include "QueueEntryMarks.h"
#include "QueueList.h"

#include <QLabel>
#include <QProgressBar>

namespace {

const QString kStoppedReason = QStringLiteral("Stop was pressed before the conversion was finished");

} // namespace

void frmMain::markEntry(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason)
{
    if (!entry.isValid())
        return; // removed while it ran
    QListWidgetItem* item = lstFilename->item(entry.row());
    setQueueMark(item, mark, reason);
    if (item && item->isSelected())
        showSelectedReason();
}

void frmMain::runEnded(QueueMark mark, const QString& reason)
{
    markEntry(m_runningEntry, mark, mark == QueueMark::Stopped ? kStoppedReason : reason);
    m_runningEntry = QPersistentModelIndex();
    if (m_batch.running())
        m_batch.fileEnded(m_batchClock.elapsed(), mark);
}

void frmMain::beginBatch()
{
    m_batchClock.start();
    m_batch.start(0);
    showBatchRunning(true);
}

void frmMain::endBatch()
{
    if (!m_batch.running())
        return;
    m_batch.finish(m_batchClock.elapsed());
    showBatchRunning(false);
    if (m_batch.ended() > 0) {
        lblSummary->setText(QStringLiteral("Last batch: ") + m_batch.summary());
        lblSummary->show();
    }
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

void frmMain::updateBatchProgress()
{
    if (!m_batch.running())
        return;
    const qint64 now = m_batchClock.elapsed();
    const int count = lstFilename->count();
    const int row = m_runningEntry.isValid() ? m_runningEntry.row() : selectedPosition();
    lblFileCount->setText(row >= 0 ? QStringLiteral("File %1 of %2").arg(row + 1).arg(count)
                                   : QStringLiteral("%1 files queued").arg(count));

    const int percent = conversionRunning() ? AVC1->Progress() : -1;
    if (percent < 0) {
        prgFile->setRange(0, 0); // busy: the tool gives no figure
    } else {
        prgFile->setRange(0, 100);
        prgFile->setValue(percent);
    }

    lblElapsed->setText(QStringLiteral("Elapsed: ") + BatchStatistics::formatDuration(m_batch.elapsed(now)));
    const int filesAfter = row >= 0 ? count - row - 1 : 0;
    const std::optional<qint64> left = m_batch.timeLeft(now, percent, filesAfter);
    lblTimeLeft->setText(QStringLiteral("Time left: ")
                         + (left ? BatchStatistics::formatDuration(*left) : QStringLiteral("--")));
}

void frmMain::showSelectedReason()
{
    const int position = selectedPosition();
    const QListWidgetItem* item = position >= 0 ? lstFilename->item(position) : nullptr;
    const QueueMark mark = queueMarkOf(item);
    const QString reason = queueReasonOf(item);
    const bool show = (mark == QueueMark::Failed || mark == QueueMark::Stopped) && !reason.isEmpty();
    // The status line shows the last entry's word; this says whose reason it is.
    const QString word = mark == QueueMark::Failed ? QStringLiteral("Failed: ") : QStringLiteral("Stopped: ");
    lblReason->setText(show ? word + reason : QString());
    lblReason->setVisible(show);
}
