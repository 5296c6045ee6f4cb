// Tools > "Pause" and "Conversion Priority": a running batch's tools stand
// still until resumed; the tools of later entries run at the chosen priority.
#include "frmMain.h"
#include "ui/power/KeepAwake.h"

#include "batch/BatchDriver.h"
#include "ui/marks/QueueEntryMarks.h"
#include "QueueList.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

// Starts disabled, which also keeps Ctrl+P from doing anything; endPause() returns it to that
// state.
void frmMain::createPauseMenu()
{
    mmuPause = mmuTools->addAction(QString());
    mmuPause->setObjectName(QStringLiteral("mmuPause"));
    mmuPause->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mmuPause->setEnabled(false);
    connect(mmuPause, &QAction::triggered, this, &frmMain::mmuPause_Click);
}

void frmMain::createPriorityMenu()
{
    mmuPriority = mmuTools->addMenu(QString());
    mmuPriority->setObjectName(QStringLiteral("mmuPriority"));
    mmuPriorityChoices = new QActionGroup(mmuPriority);
    // Normal comes first and starts checked. The bool kept as data is what lowPriority(),
    // setLowPriority() and the captions go by, not the position.
    for (const bool low : {false, true}) {
        QAction* choice = mmuPriority->addAction(QString());
        choice->setObjectName(low ? QStringLiteral("mmuPriorityLow") : QStringLiteral("mmuPriorityNormal"));
        choice->setCheckable(true);
        choice->setChecked(!low);
        choice->setData(low);
        mmuPriorityChoices->addAction(choice);
    }
}

// The caption follows m_pauseShown, so showPaused() must set that before calling this.
void frmMain::retranslatePauseMenu()
{
    mmuPause->setText(m_pauseShown ? tr("&Resume") : tr("&Pause"));
    mmuPriority->setTitle(tr("Conversion Priorit&y"));
    for (QAction* choice : mmuPriorityChoices->actions())
        choice->setText(choice->data().toBool() ? tr("&Low") : tr("&Normal"));
}

bool frmMain::lowPriority() const
{
    const QAction* checked = mmuPriorityChoices->checkedAction();
    return checked && checked->data().toBool();
}

void frmMain::setLowPriority(bool low)
{
    for (QAction* choice : mmuPriorityChoices->actions())
        choice->setChecked(choice->data().toBool() == low);
}

bool frmMain::batchPaused() const
{
    return m_driver->paused();
}

// Asks the driver for its state rather than trusting the caption, and leaves the window's look to
// followPause().
void frmMain::mmuPause_Click()
{
    if (!m_driver->running())
        return;
    if (m_driver->paused())
        m_driver->resume();
    else
        m_driver->pause();
}

void frmMain::followPause(bool paused)
{
    // Read once, before the slower work on the window, so that work does not count towards the
    // batch's times.
    const qint64 now = m_batchClock.elapsed();
    if (paused)
        m_batch.pause(now);
    else
        m_batch.resume(now);
    showPaused(paused);
    // Going on: the status animates again at once, unless the batch ended.
    if (!paused && m_driver->running())
        advanceStatusAnimation();
    updateBatchProgress();
}

// Changes only what is shown and the keep-awake state; the batch's clock is followPause()'s part.
void frmMain::showPaused(bool paused)
{
    m_pauseShown = paused;
    retranslatePauseMenu();
    // A paused batch does nothing the computer must stay awake for.
    keepAwake().setPaused(paused);
    if (paused)
        showPausedStatus();
    for (int row = 0; row < lstFilename->count(); ++row) {
        QListWidgetItem* item = lstFilename->item(row);
        const bool running = queueMarkFrom(item->data(QueueMarkRole)) == QueueMark::Running;
        // An empty value removes the mark, so resuming clears every row, including entries that
        // stopped running meanwhile.
        item->setData(QueuePausedRole, paused && running ? QVariant(true) : QVariant());
    }
}

// Undoes the paused look only if it is showing, which spares a walk through the whole queue; the
// command is disabled either way.
void frmMain::endPause()
{
    if (m_pauseShown)
        showPaused(false);
    mmuPause->setEnabled(false);
}
