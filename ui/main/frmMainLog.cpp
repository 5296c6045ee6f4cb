// The entries' logs ("Show Log...", also from the queue's context menu) and a
// batch of only the entries that failed or were stopped.
#include "frmMain.h"

#include "QueueList.h"
#include "batch/BatchDriver.h"
#include "ui/dialogs/frmLog.h"
#include "ui/keptqueue/QueueKeeper.h"
#include "ui/marks/QueueEntryMarks.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

namespace {

// What "Convert Failed Again" takes.
bool convertsAgain(QueueMark mark)
{
    return mark == QueueMark::Failed || mark == QueueMark::Stopped;
}

} // namespace

void frmMain::connectQueueCommands()
{
    connect(mmuShowLog, &QAction::triggered, this, &frmMain::mmuShowLog_Click);
    connect(mmuConvertFailedAgain, &QAction::triggered, this, &frmMain::mmuConvertFailedAgain_Click);
    connect(lstFilename, &QueueList::contextMenuWanted, this, &frmMain::showQueueMenu);

    connect(m_driver.get(), &BatchDriver::runRecorded, this,
            [this](const QPersistentModelIndex& entry, const RunRecord& record) {
                if (entry.isValid())
                    setRunRecord(lstFilename->item(entry.row()), std::make_shared<const RunRecord>(record));
            });

    // The queue's changes come one entry at a time (a restore of thousands):
    // the commands are looked at once they are all in.
    const QAbstractItemModel* model = lstFilename->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &frmMain::queueCommandsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &frmMain::queueCommandsChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &frmMain::queueCommandsChanged);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // A running entry's percentage and a file's details change
                // neither command.
                if (roles.size() == 1 && (roles.first() == QueueProgressRole || roles.first() == QueueDetailsRole))
                    return;
                queueCommandsChanged();
            });
    connect(mmuEdit, &QMenu::aboutToShow, this, &frmMain::updateQueueCommands);
    connect(lstFilename, &QListWidget::itemSelectionChanged, this, &frmMain::updateQueueCommands);
    // After the window's own reactions, which end the batch's figures.
    connect(m_driver.get(), &BatchDriver::batchStarting, this, &frmMain::updateQueueCommands);
    connect(m_driver.get(), &BatchDriver::batchEnded, this, &frmMain::updateQueueCommands);
    updateQueueCommands();
}

void frmMain::queueCommandsChanged()
{
    if (m_queueCommandsDue)
        return;
    m_queueCommandsDue = true;
    QTimer::singleShot(0, this, [this] {
        m_queueCommandsDue = false;
        updateQueueCommands();
    });
}

void frmMain::updateQueueCommands()
{
    const int position = selectedPosition();
    mmuShowLog->setEnabled(position >= 0 && runRecordOf(lstFilename->item(position)));

    bool anyFailed = false;
    if (!batchRunning()) {
        for (int row = 0; row < lstFilename->count() && !anyFailed; ++row) {
            anyFailed = convertsAgain(queueMarkOf(lstFilename->item(row)));
        }
    }
    mmuConvertFailedAgain->setEnabled(anyFailed);
}

void frmMain::showQueueMenu(int row, const QPoint& globalPos)
{
    if (row < 0)
        return;
    if (row != selectedPosition())
        selectQueuePosition(row);
    updateQueueCommands();
    mnuQueue->popup(globalPos);
}

void frmMain::mmuShowLog_Click()
{
    const int position = selectedPosition();
    const QListWidgetItem* item = position >= 0 ? lstFilename->item(position) : nullptr;
    const SharedRunRecord shown = runRecordOf(item);
    if (!shown)
        return;
    std::optional<RunRecord> record = *shown;
    if (record->keptOnly) {
        const std::optional<RunRecord> kept = m_queueKeeper->keptRun(record->id);
        if (kept) {
            record = kept;
        } else {
            // Its file is gone: what the entry itself tells.
            record->outcome = queueMarkOf(item);
            record->reason = queueReasonOf(item);
            record->log = QStringList{tr("(The kept log of this run cannot be read.)")};
        }
    }
    if (!m_logWindow)
        m_logWindow = new frmLog(this);
    m_logWindow->showRecord(item->text(), *record);
    m_logWindow->show();
    m_logWindow->raise();
    m_logWindow->activateWindow();
}

void frmMain::mmuConvertFailedAgain_Click()
{
    updateQueueCommands();
    if (!mmuConvertFailedAgain->isEnabled())
        return;
    // Every file would fail: say so once, and start nothing.
    if (!outputFolderUsable())
        return;
    QList<QPersistentModelIndex> entries;
    for (int row = 0; row < lstFilename->count(); ++row) {
        if (convertsAgain(queueMarkOf(lstFilename->item(row))))
            entries << QPersistentModelIndex(lstFilename->model()->index(row, 0));
    }
    m_driver->startOnly(entries, m_simultaneous);
}
