// The batch as the window shows it: its driver decides which entry runs
// where, one at a time on AVC1 or several at once on slots of its own; the
// window marks the entries, animates the status and draws the figures.
#include "frmMain.h"

#include "reasons/ReasonText.h"

#include "QueueInsertion.h"
#include "QueueList.h"
#include "batch/BatchDriver.h"

#include <QComboBox>
#include <QLabel>

// Joins the batch driver to the window. The driver gets functions through which it runs AVC1 by
// way of the selection, and its signals come back as marks, progress and status. Nearly every
// handler splits on followsSelection: one file at a time goes through the selected row, several at
// once through the methods named for it below. For several, m_severalError holds the latest error
// from the start of one batch to the next and keeps it in the status line. A batch goes from
// showBatchStarting through progress and ended entries to endBatch or endSeveral.
void frmMain::connectDriver()
{
    m_driver->setProfileName([this] { return Combo1->currentText().toStdString(); });
    m_driver->setDestinationRules([this] { return destinationRules(); });
    connect(m_insertion.get(), &QueueInsertion::busyChanged, m_driver.get(), &BatchDriver::setEntriesComing);
    connect(m_insertion.get(), &QueueInsertion::entriesAdded, m_driver.get(), &BatchDriver::entriesAdded);
    BatchDriver::WindowLane lane;
    lane.running = [this] { return conversionRunning(); };
    lane.selectedRow = [this] { return selectedPosition(); };
    lane.select = [this](int row) { selectQueuePosition(row); };
    // Unlike select, moving on also puts the keyboard focus in the list.
    lane.moveOn = [this](int row) {
        lstFilename->setFocus();
        selectQueuePosition(row);
    };
    lane.convertSelected = [this] { m_profileConverter.ConvertWithProfile(Combo1->currentText().toStdString()); };
    lane.pause = [this](bool paused) {
        // Form_Unload drops the converter while the driver still holds this function.
        if (!AVC1)
            return;
        if (paused)
            AVC1->PauseConvert();
        else
            AVC1->ResumeConvert();
    };
    m_driver->setWindowLane(std::move(lane));

    BatchDriver* driver = m_driver.get();
    connect(driver, &BatchDriver::batchStarting, this, &frmMain::showBatchStarting);
    connect(driver, &BatchDriver::entryStarting, this, [this, driver](const QPersistentModelIndex& entry) {
        if (driver->followsSelection()) {
            showConvertingLook();
            // A new run replaces whatever mark the entry had.
            markEntry(entry, QueueMark::Running);
            // An entry already gone from the queue is not timed as a started file.
            if (entry.isValid())
                m_batch.fileStarted(m_batchClock.elapsed());
            return;
        }
        markEntry(entry, QueueMark::Running);
        // -1 stands for running with no figure yet and shows a busy bar; an invalid value, as used
        // below, means no progress at all.
        setEntryProgress(entry, -1);
    });
    connect(driver, &BatchDriver::entryRenamed, this, [this](const QPersistentModelIndex& entry, const QString& note) {
        // The mark stays Running and the note takes the place of the reason, which
        // showSelectedReason does not put in the reason line for a running entry.
        markEntry(entry, QueueMark::Running, note);
    });
    connect(driver, &BatchDriver::entryNotStarted, this, [this, driver](const QPersistentModelIndex& entry) {
        // The profile table said why; do not pretend to convert.
        if (driver->followsSelection())
            showIdleLook();
        else
            setEntryProgress(entry, QVariant());
        markEntry(entry, QueueMark::None);
    });
    connect(driver, &BatchDriver::entryProgress, this, &frmMain::severalEntryProgress);
    connect(driver, &BatchDriver::entryEnded, this,
            [this, driver](const QPersistentModelIndex& entry, QueueMark mark, const QString& reason,
                           const QString& note) {
                if (driver->followsSelection())
                    oneRunEnded(entry, mark, reason, note);
                else
                    severalEntryEnded(entry, mark, reason, note);
            });
    connect(driver, &BatchDriver::errorRaised, this,
            [this, driver](const QPersistentModelIndex& entry, const QString& message) {
                // An error ends the run as Failed with its message as the reason, and no note goes
                // with it.
                if (driver->followsSelection())
                    runEnded(entry, QueueMark::Failed, message, QString());
                else
                    severalErrorEvent(entry, message);
            });
    connect(driver, &BatchDriver::figuresChanged, this, &frmMain::updateBatchProgress);
    connect(driver, &BatchDriver::pausedChanged, this, &frmMain::followPause);
    connect(driver, &BatchDriver::batchEnded, this, [this, driver] {
        if (driver->followsSelection())
            endBatch();
        else
            endSeveral();
    });
}

void frmMain::startSeveral()
{
    m_driver->start(m_simultaneous);
}

void frmMain::showBatchStarting()
{
    // Cleared first, or an error from the last batch would keep this one's animation and results
    // out of the status line.
    m_severalError.clear();
    beginBatch();
    showConvertingLook();
}

void frmMain::severalEntryProgress(const QPersistentModelIndex& entry, int percent, bool lead)
{
    setEntryProgress(entry, percent);
    // One animation, at one conversion's pace; an error stays in view.
    if (lead && m_severalError.isEmpty())
        advanceStatusAnimation();
    updateBatchProgress();
}

void frmMain::severalEntryEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason,
                                const QString& note)
{
    entryEnded(entry, mark, reason, note);
    m_batch.oneEnded(mark);
    // Once an error is shown, later results are still marked and counted but do not replace it.
    if (m_severalError.isEmpty())
        showRunEnded(mark);
    AnimationStep = 0;
}

void frmMain::severalErrorEvent(const QPersistentModelIndex& entry, const QString& ErrorMessage)
{
    m_severalError = ErrorMessage;
    // The text is handed over as a function, so it can be translated again when the language
    // changes.
    showStatus([ErrorMessage] { return ReasonText::translated(ErrorMessage); });
    AnimationStep = 0;
    entryEnded(entry, QueueMark::Failed, ErrorMessage, QString());
    // The failure is counted here, as this path does not pass through severalEntryEnded. A later
    // error replaces the message, so the last one stays in view.
    m_batch.oneEnded(QueueMark::Failed);
}

void frmMain::endSeveral()
{
    AnimationStep = 0;
    if (m_severalError.isEmpty()) {
        showIdleLook();
    } else {
        // As after the converter's error with one at a time: Convert and Stop usable.
        imgConvertDisabled->hide();
        imgStopDisabled->hide();
    }
    endBatch();
    // Runs once more after the end, so that the selected entry's own bar goes when the driver no
    // longer runs several.
    showSelectedReason();
}

bool frmMain::batchRunning() const
{
    // Any one of the three is enough: the driver at work, the figures between beginBatch and
    // endBatch, or a conversion running on AVC1.
    return m_driver->running() || m_batch.running() || conversionRunning();
}

int frmMain::runningConversions() const
{
    // AVC1 counts as one beside the driver's own: with AVC1 idle and three slots busy the result
    // is 3.
    return (conversionRunning() ? 1 : 0) + m_driver->runningCount();
}
