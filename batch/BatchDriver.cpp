/*
 * Takes the entries of a queue through conversion one after another until none is left, in one of
 * two ways chosen by m_follow: several ConversionSlots side by side, or the window's own
 * converter, reached through m_lane, which moves the selection along. In both ways an entry is
 * planned by planEntry (folder, name, skip or fail) before its converter starts. The end of a run
 * comes back through slotComplete or windowRunEnded, which report it and call fillOrEnd to start
 * more, wait for entries still being added, or end the batch. m_stopStarting is the shared brake:
 * once it is set, running entries finish but no new one begins.
 */
#include "BatchDriver.h"

#include "ConversionSlot.h"
#include "DiskFull.h"

#include "outputfolder/OutputFolderCheck.h"
#include "platform/DiskSpace.h"
#include "profiles/ProfileTable.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

// Both models and the settings are kept as references, so they must outlive the driver.
BatchDriver::BatchDriver(const QAbstractItemModel& names, const QAbstractItemModel& folders, ProfileHost& settings,
                         QObject* parent)
    : QObject(parent)
    , m_names(names)
    , m_folders(folders)
    , m_settings(settings)
{
}

BatchDriver::~BatchDriver() = default;

// The function is asked again for each entry, in planEntry and once more as a slot starts, so a
// profile changed during a batch counts for the entries that follow. Unset, it stands for an empty
// name.
void BatchDriver::setProfileName(std::function<std::string()> profileName)
{
    m_profileName = std::move(profileName);
}

void BatchDriver::setDestinationRules(std::function<DestinationRules()> rules)
{
    m_rules = std::move(rules);
}

// Counts the additions under way, so calls with true and false must come in pairs. With two under
// way, the first false leaves 1 and a waiting batch keeps waiting; the second gives 0 and wakes
// it, to convert what came or to end. A surplus false stays at 0.
void BatchDriver::setEntriesComing(bool coming)
{
    m_coming = std::max(0, m_coming + (coming ? 1 : -1));
    if (m_coming == 0)
        entriesAdded();
}

void BatchDriver::entriesAdded()
{
    // Only a batch that ran out of entries is woken: one that runs takes
    // them in turn.
    if (m_running && m_waiting)
        fillOrEnd();
}

// Needed before anything starts on the window: of the lane's functions, pause alone is tested
// before it is called. A batch in slots does not use the lane.
void BatchDriver::setWindowLane(WindowLane lane)
{
    m_lane = std::move(lane);
}

void BatchDriver::start(int count)
{
    m_onlySome = false;
    m_only.clear();
    startSlots(count);
}

void BatchDriver::startOnly(const QList<QPersistentModelIndex>& entries, int count)
{
    // The flag is kept apart from the set because an empty set is also a choice: with the flag it
    // means no entry at all, without it the whole queue.
    m_onlySome = true;
    m_only = QSet<QPersistentModelIndex>(entries.begin(), entries.end());
    if (count > 1) {
        startSlots(count);
        return;
    }
    // startOnWindow converts the selected row without asking inBatch, so the first chosen entry
    // has to be selected beforehand. Passing false to startSelected keeps the choice made above,
    // which true would clear.
    const QPersistentModelIndex first = firstInBatch();
    if (first.isValid())
        m_lane.select(first.row());
    startSelected(false);
}

void BatchDriver::startSlots(int count)
{
    m_follow = false;
    // Slots are kept for the driver's life: the one whose Complete ended the
    // last batch may still be on the stack below this start.
    while (int(m_slots.size()) < count)
        m_slots.push_back(std::make_unique<ConversionSlot>(*this, m_settings, int(m_slots.size()) + 1));
    // May be less than the number of slots kept: after a batch of 4, one of 2 fills the first two
    // and leaves the others idle.
    m_slotsInUse = count;

    m_running = true;
    m_waiting = false;
    m_stopStarting = false;
    m_diskFull = false;
    // nextEntry reads both of these, so they are reset before fillOrEnd; entries left in m_started
    // would be passed over in the new batch.
    m_started.clear();
    m_lastStarted = QPersistentModelIndex();
    emit batchStarting();
    fillOrEnd();
}

// With fromStart the whole queue is converted from its first row; without it, from the selected
// row on, within the choice of startOnly if there is one.
void BatchDriver::startSelected(bool fromStart)
{
    if (fromStart) {
        m_onlySome = false;
        m_only.clear();
    }
    m_follow = true;
    m_slotsInUse = 1;
    if (fromStart && m_names.rowCount() > 0)
        m_lane.select(0);
    // Without fromStart, a call during a running batch joins it: batchStarting is not emitted
    // again, and a stop already asked for stays in force.
    if (fromStart || !m_running) {
        m_running = true;
        m_stopStarting = false;
        m_diskFull = false;
        emit batchStarting();
    }
    m_waiting = false;
    startOnWindow();
    if (m_lane.running())
        emit figuresChanged();
    else
        waitOrEnd();
}

// Called whenever a converter may have become free. The batch goes on as long as something runs
// after filling; the window's run is asked for separately because runningCount knows the slots
// alone.
void BatchDriver::fillOrEnd()
{
    m_waiting = false;
    fillSlots();
    if (runningCount() > 0 || (m_follow && m_lane.running())) {
        emit figuresChanged();
        return;
    }
    waitOrEnd();
}

void BatchDriver::waitOrEnd()
{
    // Entries still joining the queue are this batch's too: it ends only
    // once they are all in.
    if (m_coming > 0 && !m_stopStarting) {
        m_waiting = true;
        emit figuresChanged();
        return;
    }
    end();
}

// The state is settled before batchEnded goes out, and nothing here touches it afterwards, so a
// receiver can start the next batch straight from that signal.
void BatchDriver::end()
{
    m_running = false;
    m_waiting = false;
    setPaused(false);
    emit batchEnded();
}

void BatchDriver::fillSlots()
{
    if (m_follow) {
        if (m_stopStarting || m_lane.running())
            return;
        const QPersistentModelIndex next = nextEntry();
        if (!next.isValid())
            return;
        m_lane.moveOn(next.row());
        startOnWindow();
        return;
    }
    // While this is set, a run that completes inside the loop does not call fillOrEnd from
    // slotComplete. Such a nested call would hand out entries behind the loop's back or end the
    // batch in the middle of it.
    m_filling = true;
    bool entriesLeft = true;
    for (int i = 0; i < m_slotsInUse && !m_stopStarting && entriesLeft; ++i) {
        ConversionSlot& slot = *m_slots[std::size_t(i)];
        if (slot.running())
            continue;
        // An entry that ends as it starts (skipped) leaves the slot free.
        for (;;) {
            // With three free slots and five entries of which the second is skipped, slot 1 gets
            // entry 1, slot 2 passes over entry 2 and takes entry 3, and slot 3 gets entry 4.
            const QPersistentModelIndex next = nextEntry();
            if (!next.isValid()) {
                entriesLeft = false;
                break;
            }
            if (startInSlot(slot, next))
                break;
        }
    }
    m_filling = false;
}

// Returns false when planEntry has already ended the entry, so the caller tries the next one in
// the same slot. A start that failed returns true as well: m_stopStarting is set by then and ends
// the filling.
bool BatchDriver::startInSlot(ConversionSlot& slot, const QPersistentModelIndex& entry)
{
    // Noted before planning: a skipped entry must count as started too, or nextEntry would offer
    // it again without end.
    m_started.insert(entry);
    m_lastStarted = entry;
    emit entryStarting(entry);

    PlannedOutput plan;
    if (!planEntry(entry, plan))
        return false;
    const int row = entry.row();
    // The folder is looked up by the row of the name, so the two models must keep their rows in
    // step.
    const QModelIndex folder = m_folders.index(row, 0);
    // Tells two failures apart after the start: if the count has grown, slotErrorEvent has
    // reported the entry already; if not, nobody has, and entryNotStarted is emitted below.
    const int errorsBefore = m_errorEvents;
    slot.start(entry, m_names.index(row, 0).data().toString(), folder.isValid() ? folder.data().toString() : QString(),
               m_profileName ? m_profileName() : std::string(), plan);
    if (slot.running()) {
        // An entry can start while the batch is paused, for instance after a running one was
        // stopped by itself; its converter must then be paused like the others.
        if (m_paused)
            slot.converter()->PauseConvert();
        if (!slot.note().isEmpty())
            emit entryRenamed(entry, slot.note());
        return true;
    }
    if (m_errorEvents == errorsBefore) {
        // A profile the table does not hold: it said so, and every further
        // entry would meet the same.
        slot.clearEntry();
        m_stopStarting = true;
        emit entryNotStarted(entry);
    }
    return true;
}

// Fills plan and returns true when the entry may start. Returns false when it is over already,
// skipped or failed, with entryEnded emitted from here. An entry that is gone or an unknown
// profile gives true with an empty plan, so that the start itself brings up the error.
bool BatchDriver::planEntry(const QPersistentModelIndex& entry, PlannedOutput& plan)
{
    // Without a profile the table holds, the table says so as it starts.
    const ProfileEntry* profile = findProfile(m_profileName ? m_profileName() : std::string());
    if (!entry.isValid() || !profile)
        return true;
    auto decoded = [](const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); };
    const DestinationRules rules = m_rules ? m_rules() : DestinationRules();
    const QString extension = decoded(profile->custom ? customProfile(m_settings.customValues()).extension
                                                      : profile->extension);
    const QModelIndex folderLine = m_folders.index(entry.row(), 0);
    const QString sourceFolder = folderLine.data().toString();
    const QString sourceName = entry.data().toString();
    const QString output = decoded(m_settings.outputFolder());

    plan.folder = destinationFolder(rules, output, sourceFolder, folderLine.data(QueueBaseFolderRole).toString());
    // The name is taken on behalf of this entry, so that two sources giving the same name in one
    // folder do not write the same file. It may therefore differ from the plain name, and the
    // checks below use the name taken.
    plan.name = m_outputNames.take(plan.folder, sourceName, extension, entry,
                                   rules.existing == ExistingOutput::KeepBoth);
    const QString plain = sourceName + extension;
    // Ends the entry without a converter. A failure also gets a run record, while a skipped entry
    // is merely marked.
    const auto endAs = [&](QueueMark mark, const QString& reason) {
        if (mark == QueueMark::Failed)
            emit runRecorded(entry, recordOfRun(nullptr, mark, reason, QDateTime::currentMSecsSinceEpoch()));
        emit entryEnded(entry, mark, reason, QString());
        return false;
    };
    if (rules.existing == ExistingOutput::Skip && BatchOutputNames::exists(plan.folder, plan.name))
        return endAs(QueueMark::Skipped, QStringLiteral("Skipped: %1 is already there").arg(plan.name));
    // A folder of the entry's own (its source's, or one below the output
    // folder) is made as it starts, and asked whether it can take files; the
    // output folder was asked once, before the batch.
    if (rules.besideSource || plan.folder != output) {
        // A source's folder is not created, as the source lies in it. The result of mkpath is not
        // looked at: the check that follows decides whether the folder can be used.
        if (!rules.besideSource)
            QDir().mkpath(plan.folder);
        const QString checked = folderToCheck(plan.folder);
        const OutputFolderProblem problem = outputFolderProblem(checked);
        if (problem != OutputFolderProblem::None)
            return endAs(QueueMark::Failed, outputFolderReason(checked, problem));
    }
    if (plan.name != plain) {
        // Two things can change a name: a file already on the disk, which counts under KeepBoth,
        // or another entry of this batch. The note names the one that applied.
        plan.note = rules.existing == ExistingOutput::KeepBoth && BatchOutputNames::exists(plan.folder, plain)
                        ? QStringLiteral("Saved as \"%1\": \"%2\" is already there").arg(plan.name, plain)
                        : QStringLiteral("Saved as \"%1\": another file of this batch is saved as \"%2\"")
                              .arg(plan.name, plain);
    }
    return true;
}

// Plans and starts the selected entry. It may return with nothing running, after the last entry
// was skipped or a start failed; the callers then look at m_lane.running() and wait or end.
void BatchDriver::startOnWindow()
{
    // An entry that ends as it starts (skipped) moves the batch on to the
    // next one.
    PlannedOutput plan;
    for (;;) {
        const int row = m_lane.selectedRow();
        const QPersistentModelIndex entry = row >= 0 ? QPersistentModelIndex(m_names.index(row, 0)) : QPersistentModelIndex();
        // Set before anything can fail, since windowErrorEvent takes the entry and its start time
        // from these members.
        m_windowEntry = entry;
        m_windowNote.clear();
        m_windowStarted = QDateTime::currentMSecsSinceEpoch();
        emit entryStarting(entry);
        plan = PlannedOutput();
        if (planEntry(entry, plan))
            break;
        m_windowEntry = QPersistentModelIndex();
        const QPersistentModelIndex next = nextEntry();
        if (m_stopStarting || !next.isValid())
            return;
        m_lane.moveOn(next.row());
    }

    // A copy, because windowErrorEvent clears m_windowEntry while convertSelected is still
    // running, and the signals below need the entry.
    const QPersistentModelIndex entry = m_windowEntry;
    const int errorsBefore = m_errorEvents;
    // The profile table reads the planned folder and name as it starts.
    m_windowPlan = plan;
    // Unlike the plan, which is valid during convertSelected alone, the folder is kept until the
    // run ends: windowRunEnded names it if the disk was full.
    m_windowFolder = plan.folder;
    m_lane.convertSelected();
    m_windowPlan = PlannedOutput();
    // A profile the table does not hold, or a tool that could not be started,
    // leaves the converter idle without an event: nothing runs.
    if (!m_lane.running() && m_errorEvents == errorsBefore) {
        m_windowEntry = QPersistentModelIndex();
        m_stopStarting = true;
        emit entryNotStarted(entry);
        return;
    }
    if (m_lane.running() && m_paused && m_lane.pause)
        m_lane.pause(true);
    if (m_lane.running() && !m_windowNote.isEmpty())
        emit entryRenamed(entry, m_windowNote);
}

void BatchDriver::windowRunEnded(QueueMark mark, const QString& reason)
{
    // Copied and cleared first, because fillOrEnd at the end may start the next entry, which fills
    // these members anew. The record is likewise made before that, while the converter still holds
    // this run's results.
    const QPersistentModelIndex entry = m_windowEntry;
    const QString note = m_windowNote;
    m_windowEntry = QPersistentModelIndex();
    m_windowNote.clear();
    RunRecord record = recordOfRun(m_settings.converter(), mark, reason, m_windowStarted);
    record.reason = reasonOfFailure(mark, reason, record, m_windowFolder);
    emit runRecorded(entry, record);
    emit entryEnded(entry, mark, record.reason, note);
    // reasonOfFailure changes the text for a full disk alone, so a difference means just that. It
    // must be told before fillOrEnd, or another entry would start on the full disk.
    if (record.reason != reason)
        tellDiskFull(entry, record.reason);
    fillOrEnd();
}

void BatchDriver::windowErrorEvent(const QString& message)
{
    // Raised only as the window's converter starts; whoever started it ends
    // the batch once it returns.
    ++m_errorEvents;
    m_stopStarting = true;
    const QPersistentModelIndex entry = m_windowEntry;
    m_windowEntry = QPersistentModelIndex();
    emit runRecorded(entry, recordOfRun(nullptr, QueueMark::Failed, message, m_windowStarted));
    emit errorRaised(entry, message);
    m_windowNote.clear();
}

std::string BatchDriver::takeWindowOutputName(const std::string& folder, const std::string& sourceName,
                                              const std::string& extension)
{
    // A name planned by startOnWindow is handed on as it is; taking a second one here could give
    // the entry another name than the one checked. Without a plan, the name is taken now. The note
    // ends up in m_windowNote, from where startOnWindow announces it.
    if (!m_windowPlan.name.isEmpty()) {
        m_windowNote = m_windowPlan.note;
        return QFile::encodeName(m_windowPlan.name).toStdString();
    }
    return takeOutputName(m_windowEntry, folder, sourceName, extension, m_windowNote);
}

QPersistentModelIndex BatchDriver::nextEntry() const
{
    // On the window the batch follows the selection: it looks at the rows below the selected one
    // and does not come back to those above.
    if (m_follow) {
        for (int row = m_lane.selectedRow() + 1; row < m_names.rowCount(); ++row) {
            const QPersistentModelIndex candidate(m_names.index(row, 0));
            if (inBatch(candidate))
                return candidate;
        }
        return QPersistentModelIndex();
    }
    // Entries join the queue at its end only and the batch starts them in
    // queue order, so the next one follows the latest started, unless that
    // one was removed: then the batch's own list tells.
    const int count = m_names.rowCount();
    // If rows 0 to 2 were started and row 2 is then removed, m_lastStarted is invalid and the
    // search begins at row 0; m_started passes over rows 0 and 1, and the entry now in row 2 is
    // next.
    for (int row = m_lastStarted.isValid() ? m_lastStarted.row() + 1 : 0; row < count; ++row) {
        const QPersistentModelIndex candidate(m_names.index(row, 0));
        if (!m_started.contains(candidate) && inBatch(candidate))
            return candidate;
    }
    return QPersistentModelIndex();
}

bool BatchDriver::inBatch(const QPersistentModelIndex& entry) const
{
    return !m_onlySome || m_only.contains(entry);
}

// The set has no order, so the lowest row is searched for: of rows 7, 2 and 5 it is 2. Entries
// removed from the queue have become invalid and are left out; if none remains, the result is
// invalid.
QPersistentModelIndex BatchDriver::firstInBatch() const
{
    QPersistentModelIndex first;
    for (const QPersistentModelIndex& entry : m_only) {
        if (entry.isValid() && (!first.isValid() || entry.row() < first.row()))
            first = entry;
    }
    return first;
}

int BatchDriver::entriesNotStarted() const
{
    if (m_onlySome) {
        return int(std::count_if(m_only.begin(), m_only.end(), [this](const QPersistentModelIndex& entry) {
            return entry.isValid() && !m_started.contains(entry);
        }));
    }
    const int count = m_names.rowCount();
    // Whatever lies below the latest started entry is still to come: with 10 rows and row 3
    // started last, 10 - 3 - 1 = 6. If that entry was removed, the rows missing from m_started are
    // counted instead.
    if (m_lastStarted.isValid())
        return count - m_lastStarted.row() - 1;
    int waiting = 0;
    for (int row = 0; row < count; ++row)
        waiting += m_started.contains(QPersistentModelIndex(m_names.index(row, 0))) ? 0 : 1;
    return waiting;
}

// Gives the position, counted from 1, and the total. For a choice of rows 2, 5 and 9, row 5 gives
// 2 of 3; entries removed from the queue count in neither number.
std::pair<int, int> BatchDriver::positionInBatch(int row) const
{
    if (!m_onlySome)
        return {row + 1, m_names.rowCount()};
    int position = 0;
    int total = 0;
    for (const QPersistentModelIndex& entry : m_only) {
        if (!entry.isValid())
            continue;
        ++total;
        position += entry.row() <= row ? 1 : 0;
    }
    return {position, total};
}

int BatchDriver::entriesWaiting() const
{
    return m_stopStarting ? 0 : entriesNotStarted();
}

int BatchDriver::runningCount() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot->running(); }));
}

// The sum of the running shares, in whole files: slots at 50, 25 and -1 percent give 0.75. A
// percentage of zero or below adds nothing, and one above 100 counts as 100.
double BatchDriver::runningDone() const
{
    double done = 0;
    for (const auto& slot : m_slots) {
        if (!slot->running())
            continue;
        const int percent = slot->converter()->Progress();
        if (percent > 0)
            done += std::min(percent, 100) / 100.0;
    }
    return done;
}

// The running slot with the lowest number, or null when none runs. The lead passes to another slot
// when this one ends, or back to a lower one that starts again.
ConversionSlot* BatchDriver::leadSlot() const
{
    for (const auto& slot : m_slots) {
        if (slot->running())
            return slot.get();
    }
    return nullptr;
}

void BatchDriver::pause()
{
    if (!m_running || m_paused)
        return;
    setConvertersPaused(true);
    setPaused(true);
}

void BatchDriver::resume()
{
    if (!m_paused)
        return;
    setConvertersPaused(false);
    setPaused(false);
}

// Keeps and announces the state, on a change alone; the converters are paused and resumed by
// setConvertersPaused.
void BatchDriver::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    emit pausedChanged(paused);
}

void BatchDriver::setConvertersPaused(bool paused)
{
    for (const auto& slot : m_slots) {
        if (!slot->running())
            continue;
        if (paused)
            slot->converter()->PauseConvert();
        else
            slot->converter()->ResumeConvert();
    }
    if (m_follow && m_lane.running() && m_lane.pause)
        m_lane.pause(paused);
}

// Ends the running slot entries but not the batch: m_stopStarting is left as it is, so the next
// entries start as the stopped ones complete. stopBatch is the call that ends both.
void BatchDriver::stop()
{
    // Each stop lets its tool go on to clean up; what follows is not paused.
    setPaused(false);
    stopEntry(QPersistentModelIndex());
}

void BatchDriver::stopBatch()
{
    // Set before the converters are cancelled, since each one that completes leads to fillOrEnd,
    // which would otherwise start another entry.
    if (m_running)
        m_stopStarting = true;
    stop();
}

// An invalid index stands for all running slots, which is how stop uses it. The entry is not
// closed here; that happens in slotComplete when its converter reports the end.
void BatchDriver::stopEntry(const QPersistentModelIndex& entry)
{
    for (const auto& slot : m_slots) {
        if (slot->running() && (!entry.isValid() || slot->entry() == entry))
            slot->converter()->CancelConvert();
    }
}

void BatchDriver::release()
{
    for (const auto& slot : m_slots)
        slot->release();
}

void BatchDriver::slotConverting(ConversionSlot& slot)
{
    // -1 stands for no known progress. The last argument tells the receiver whether this slot
    // leads, so that a display for a single file can follow one slot.
    const int percent = slot.converter() ? slot.converter()->Progress() : -1;
    emit entryProgress(slot.entry(), percent, &slot == leadSlot());
}

void BatchDriver::slotComplete(ConversionSlot& slot)
{
    const AVC::RunResult result = slot.converter() ? slot.converter()->LastRunResult() : AVC::RunResult::None;
    const QueueMark mark = markOfResult(result);
    const QPersistentModelIndex entry = slot.entry();
    const QString reason = slot.converter() ? QString::fromStdString(slot.converter()->RunReason()) : QString();
    const QString note = slot.note();
    // Entry and note are copied before this. The start time and folder are still read from the
    // slot below, so clearEntry must leave those two alone.
    slot.clearEntry();
    RunRecord record = recordOfRun(slot.converter(), mark, reason, slot.started());
    record.reason = reasonOfFailure(mark, reason, record, slot.folder());
    emit runRecorded(entry, record);
    emit entryEnded(entry, mark, record.reason, note);
    if (record.reason != reason)
        tellDiskFull(entry, record.reason);

    if (m_filling)
        return; // the slots are being filled: that goes on by itself
    fillOrEnd();
}

void BatchDriver::slotErrorEvent(ConversionSlot& slot, const QString& message)
{
    // Raised only as a slot starts.
    ++m_errorEvents;
    // Stops the filling loop too, which tests this flag before it goes to another slot. The batch
    // itself is ended by whoever was starting the slot.
    m_stopStarting = true;
    const QPersistentModelIndex entry = slot.entry();
    slot.clearEntry();
    emit runRecorded(entry, recordOfRun(nullptr, QueueMark::Failed, message, slot.started()));
    emit errorRaised(entry, message);
}

// Returns the reason unchanged unless the run failed for want of disk space. The callers compare
// the result with what they passed in to learn which it was, so the text must stay untouched in
// all other cases.
QString BatchDriver::reasonOfFailure(QueueMark mark, const QString& reason, const RunRecord& record,
                                     const QString& folder)
{
    if (mark != QueueMark::Failed || !isDiskFullFailure(reason, record.log))
        return reason;
    // The folder as the user gave it; else where the converter wrote.
    QString shown = folder;
    if (shown.isEmpty())
        shown = record.destination.isEmpty() ? QFile::decodeName(QByteArray::fromStdString(m_settings.outputFolder()))
                                             : QFileInfo(record.destination).path();
    // Trailing separators are cut for display, so "/media/out//" becomes "/media/out", while "/"
    // and "D:\" stay whole because without the separator they would no longer name the root.
    while (shown.size() > 1 && (shown.endsWith(QLatin1Char('/')) || shown.endsWith(QLatin1Char('\\')))
           && !shown.endsWith(QLatin1String(":\\")))
        shown.chop(1);
    // What the tool measured while its unfinished file took its room; else
    // what is left now that it has gone.
    qint64 free = freeBytesWhenFull(record.log);
    // A negative number means the log holds no measurement. If the disk cannot tell its free space
    // either, 0 is shown.
    if (free < 0) {
        const platform::DiskSpace space = platform::diskSpace(QFile::encodeName(folderToCheck(shown)).toStdString());
        free = space.known ? qint64(space.freeBytes) : 0;
    }
    return diskFullMessage(QDir::toNativeSeparators(shown), quint64(free));
}

void BatchDriver::tellDiskFull(const QPersistentModelIndex& entry, const QString& message)
{
    // Every further file would fail the same way: the batch ends here, the
    // running files stop as Stop stops them, and the user is told once.
    m_stopStarting = true;
    if (m_diskFull)
        return;
    // Set before stop: a cancelled converter may complete at once with the same failure and come
    // back here, and the user would be told twice.
    m_diskFull = true;
    stop();
    emit diskFull(entry, message);
}

QueueMark BatchDriver::markOfResult(AVC::RunResult result)
{
    // A result other than the three named ones counts as Converted, None included.
    return result == AVC::RunResult::Failed                  ? QueueMark::Failed
           : result == AVC::RunResult::Stopped               ? QueueMark::Stopped
           : result == AVC::RunResult::SucceededWithProblems ? QueueMark::ConvertedWithProblems
                                                             : QueueMark::Converted;
}

// Names an output for a caller that works in std::string, with the bytes turned into QString and
// back by Qt's file name encoding. The note is emptied when the plain name was free, so an old
// text does not stay behind.
std::string BatchDriver::takeOutputName(const QPersistentModelIndex& entry, const std::string& folder,
                                        const std::string& sourceName, const std::string& extension, QString& note)
{
    auto decoded = [](const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); };
    const QString plain = decoded(sourceName + extension);
    const QString name = m_outputNames.take(decoded(folder), decoded(sourceName), decoded(extension), entry);
    note = name == plain ? QString()
                         : QStringLiteral("Saved as \"%1\": another file of this batch is saved as \"%2\"")
                               .arg(name, plain);
    return QFile::encodeName(name).toStdString();
}

// The end time is taken here, so this has to be called as the run ends. Without a converter, for
// an entry that failed before or as it started, the paths, command line and log stay empty and the
// reason tells what happened.
RunRecord BatchDriver::recordOfRun(const AVC* converter, QueueMark mark, const QString& reason, qint64 started) const
{
    auto decoded = [](const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); };
    RunRecord record;
    record.id = QUuid::createUuid().toString(QUuid::Id128);
    record.outcome = mark;
    record.reason = reason;
    record.started = started;
    record.ended = QDateTime::currentMSecsSinceEpoch();
    if (converter) {
        record.source = decoded(converter->RunSourceFile());
        record.destination = decoded(converter->RunDestFile());
        record.commandLine = decoded(converter->RunCommandLine());
        for (const std::string& line : converter->RunLog())
            record.log << QString::fromUtf8(line);
        record.logLinesDropped = qint64(converter->RunLogLinesDropped());
    }
    return record;
}
