// The batch that converts several entries at once, as the window shows it:
// its driver decides which entry runs where; the window marks the entries,
// animates the status and draws the figures. The selection is the user's.
#include "frmMain.h"

#include "QueueList.h"
#include "ui/batch/BatchDriver.h"

#include <QComboBox>
#include <QLabel>

void frmMain::connectDriver()
{
    m_driver->setProfileName([this] { return Combo1->currentText().toStdString(); });
    connect(m_driver.get(), &BatchDriver::batchStarting, this, &frmMain::severalStarting);
    connect(m_driver.get(), &BatchDriver::entryStarting, this, [this](const QPersistentModelIndex& entry) {
        // A new run replaces whatever mark the entry had.
        markEntry(entry, QueueMark::Running);
        setEntryProgress(entry, -1);
    });
    connect(m_driver.get(), &BatchDriver::entryRenamed, this,
            [this](const QPersistentModelIndex& entry, const QString& note) {
                markEntry(entry, QueueMark::Running, note);
            });
    connect(m_driver.get(), &BatchDriver::entryNotStarted, this, [this](const QPersistentModelIndex& entry) {
        setEntryProgress(entry, QVariant());
        markEntry(entry, QueueMark::None);
    });
    connect(m_driver.get(), &BatchDriver::entryProgress, this, &frmMain::severalEntryProgress);
    connect(m_driver.get(), &BatchDriver::entryEnded, this, &frmMain::severalEntryEnded);
    connect(m_driver.get(), &BatchDriver::errorRaised, this, &frmMain::severalErrorEvent);
    connect(m_driver.get(), &BatchDriver::figuresChanged, this, &frmMain::updateBatchProgress);
    connect(m_driver.get(), &BatchDriver::batchEnded, this, &frmMain::endSeveral);
}

void frmMain::startSeveral()
{
    m_driver->start(m_simultaneous);
}

void frmMain::severalStarting()
{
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
    if (m_severalError.isEmpty())
        showRunEnded(mark);
    AnimationStep = 0;
}

void frmMain::severalErrorEvent(const QPersistentModelIndex& entry, const QString& ErrorMessage)
{
    ++m_errorEvents;
    m_severalError = ErrorMessage;
    Label9->setText(ErrorMessage);
    AnimationStep = 0;
    entryEnded(entry, QueueMark::Failed, ErrorMessage, QString());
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
    showSelectedReason();
}

bool frmMain::batchRunning() const
{
    return m_driver->running() || m_batch.running() || conversionRunning();
}

int frmMain::runningConversions() const
{
    return (conversionRunning() ? 1 : 0) + m_driver->runningCount();
}
