// The batch that converts several entries at once: one slot (converter, poll
// timer, pipe) per conversion; as one ends, the next entry not yet started in
// this batch starts in it, in queue order. The selection is the user's.
#include "frmMain.h"

#include "ConversionSlot.h"
#include "ui/marks/QueueEntryMarks.h"
#include "QueueList.h"

#include <QComboBox>
#include <QLabel>

void frmMain::startSeveral()
{
    // Slots are kept for the window's life: the one whose Complete ended the
    // last batch may still be on the stack below this start.
    while (int(m_slots.size()) < m_simultaneous)
        m_slots.push_back(std::make_unique<ConversionSlot>(*this, int(m_slots.size()) + 1));
    m_slotsInUse = m_simultaneous;

    m_several = true;
    m_stopStarting = false;
    m_severalError.clear();
    m_batchEntries.clear();
    m_lastStarted = QPersistentModelIndex();
    beginBatch();
    showConvertingLook();
    fillOrEnd();
}

void frmMain::fillOrEnd()
{
    fillSlots();
    if (runningConversions() == 0)
        endSeveral();
    else
        updateBatchProgress();
}

void frmMain::fillSlots()
{
    m_filling = true;
    for (int i = 0; i < m_slotsInUse; ++i) {
        ConversionSlot* slot = m_slots[std::size_t(i)].get();
        if (m_stopStarting)
            break;
        if (slot->running())
            continue;
        const QPersistentModelIndex next = nextBatchEntry();
        if (!next.isValid())
            break;
        startInSlot(*slot, next);
    }
    m_filling = false;
}

void frmMain::startInSlot(ConversionSlot& slot, const QPersistentModelIndex& entry)
{
    m_batchEntries.insert(entry);
    m_lastStarted = entry;
    // A new run replaces whatever mark the entry had.
    markEntry(entry, QueueMark::Running);
    setEntryProgress(entry, -1);

    const int row = entry.row();
    const int errorsBefore = m_errorEvents;
    slot.start(entry, lstFilename->item(row)->text(), lstPath->item(row) ? lstPath->item(row)->text() : QString(),
               Combo1->currentText().toStdString());
    if (slot.running()) {
        if (!slot.note().isEmpty())
            markEntry(entry, QueueMark::Running, slot.note());
        return;
    }
    if (m_errorEvents == errorsBefore) {
        // A profile the table does not hold: it said so, and every further
        // entry would meet the same.
        setEntryProgress(entry, QVariant());
        markEntry(entry, QueueMark::None);
        slot.clearEntry();
        m_stopStarting = true;
    }
}

QPersistentModelIndex frmMain::nextBatchEntry() const
{
    // Entries join the queue at its end only and the batch starts them in
    // queue order, so the next one follows the latest started, unless that
    // one was removed: then the batch's own list tells.
    const QAbstractItemModel* model = lstFilename->model();
    const int count = lstFilename->count();
    for (int row = m_lastStarted.isValid() ? m_lastStarted.row() + 1 : 0; row < count; ++row) {
        const QPersistentModelIndex candidate(model->index(row, 0));
        if (!m_batchEntries.contains(candidate))
            return candidate;
    }
    return QPersistentModelIndex();
}

int frmMain::entriesNotStarted() const
{
    const int count = lstFilename->count();
    if (m_lastStarted.isValid())
        return count - m_lastStarted.row() - 1;
    int waiting = 0;
    const QAbstractItemModel* model = lstFilename->model();
    for (int row = 0; row < count; ++row)
        waiting += m_batchEntries.contains(QPersistentModelIndex(model->index(row, 0))) ? 0 : 1;
    return waiting;
}

ConversionSlot* frmMain::leadSlot() const
{
    for (const auto& slot : m_slots) {
        if (slot->running())
            return slot.get();
    }
    return nullptr;
}

void frmMain::stopSlotsConverting(const QPersistentModelIndex& entry)
{
    for (const auto& slot : m_slots) {
        if (slot->running() && (!entry.isValid() || slot->entry() == entry))
            slot->converter()->CancelConvert();
    }
}

void frmMain::slotConverting(ConversionSlot& slot)
{
    if (slot.converter())
        setEntryProgress(slot.entry(), slot.converter()->Progress());
    // One animation, at one conversion's pace; an error stays in view.
    if (&slot == leadSlot() && m_severalError.isEmpty())
        advanceStatusAnimation();
    updateBatchProgress();
}

void frmMain::slotComplete(ConversionSlot& slot)
{
    const AVC::RunResult result = slot.converter() ? slot.converter()->LastRunResult() : AVC::RunResult::None;
    const QueueMark mark = markOfResult(result);
    entryEnded(slot.entry(), mark, slot.converter() ? QString::fromStdString(slot.converter()->FailureReason()) : QString(),
               slot.note());
    m_batch.oneEnded(mark);
    slot.clearEntry();
    if (m_severalError.isEmpty())
        showRunEnded(result);
    AnimationStep = 0;

    if (m_filling)
        return; // the slots are being filled: that goes on by itself
    fillOrEnd();
}

void frmMain::slotErrorEvent(ConversionSlot& slot, const QString& ErrorMessage)
{
    // Raised only as a slot starts. The entry fails, no further entry starts,
    // and the ones running end as they will.
    ++m_errorEvents;
    m_severalError = ErrorMessage;
    Label9->setText(ErrorMessage);
    AnimationStep = 0;
    entryEnded(slot.entry(), QueueMark::Failed, ErrorMessage, QString());
    m_batch.oneEnded(QueueMark::Failed);
    slot.clearEntry();
    m_stopStarting = true;
}

void frmMain::endSeveral()
{
    m_several = false;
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
    return m_several || m_batch.running() || conversionRunning();
}

int frmMain::runningConversions() const
{
    int running = conversionRunning() ? 1 : 0;
    for (const auto& slot : m_slots)
        running += slot->running() ? 1 : 0;
    return running;
}
