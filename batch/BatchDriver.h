#pragma once

#include "BatchOutputNames.h"
#include "OutputDestination.h"

#include "engine/AVC.h"
#include "batch/QueueMark.h"
#include "batch/RunRecord.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ConversionSlot;
class ProfileHost;
class QAbstractItemModel;

// Converts the queue's entries, up to a number at once. The one fill step:
// while fewer than that number run, the next entry not yet started starts.
// Several at once, each runs in a conversion slot of its own (converter, poll
// timer, pipe), the next entry is the next one this batch has not started, in
// queue order, and the selection is the user's. One at a time, the entry runs
// on the window's own converter (its lane), the batch follows the selection
// and the selection the batch: the next entry is the one after the selected.
// It touches no widget: it says what happened and the window shows it.
class BatchDriver : public QObject {
    Q_OBJECT
public:
    // names: the queue, an entry a row, its file name as the display text;
    // folders: each entry's folder, row for row. settings answers the output
    // folder, the custom values and messages.
    BatchDriver(const QAbstractItemModel& names, const QAbstractItemModel& folders, ProfileHost& settings,
                QObject* parent = nullptr);
    ~BatchDriver() override;

    // The profile an entry is converted with, read as that entry starts.
    void setProfileName(std::function<std::string()> profileName);

    // Where outputs go and what a file already there means, read as each entry
    // starts; the defaults when not set.
    void setDestinationRules(std::function<DestinationRules()> rules);

    // Entries are still joining the queue (a drop or a kept queue put in a
    // part at a time): a batch that runs out of entries meanwhile waits for
    // them rather than ending. Each true is followed by one false; several
    // may be coming at once. entriesAdded: some joined.
    void setEntriesComing(bool coming);
    void entriesAdded();

    // What the window lends for one at a time.
    struct WindowLane {
        std::function<bool()> running;        // its converter's tool runs
        std::function<int()> selectedRow;     // -1 when nothing is selected
        std::function<void(int row)> select;  // moves the selection there
        std::function<void(int row)> moveOn;  // the same, as the batch goes on
        std::function<void()> convertSelected; // its profile table on the selection
        std::function<void(bool paused)> pause; // suspends or resumes its converter's tool
    };
    void setWindowLane(WindowLane lane);

    // One at a time: starts the selected entry (the first one, fromStart) on
    // the window's converter; a batch begins unless one is running.
    void startSelected(bool fromStart);
    // The window's converter's run ended so, or it could not start: the
    // window's converter events hand them on.
    void windowRunEnded(QueueMark mark, const QString& reason);
    void windowErrorEvent(const QString& message);
    // The entry on the window's converter; invalid when none, or removed.
    const QPersistentModelIndex& windowEntry() const { return m_windowEntry; }
    // Where the entry starting on the window's converter writes; no name
    // while none is being started (or it goes where it always did).
    const PlannedOutput& windowPlan() const { return m_windowPlan; }
    // The output name the entry on the window's converter takes.
    std::string takeWindowOutputName(const std::string& folder, const std::string& sourceName,
                                     const std::string& extension);
    // The batch follows the selection, one at a time on the window's converter.
    bool followsSelection() const { return m_follow; }
    // A batch of several at once runs.
    bool severalRunning() const { return m_running && !m_follow; }

    // Starts a batch that converts count entries at once. batchEnded follows,
    // once, when no entry is left to start and none runs.
    void start(int count);
    // Starts a batch of only these entries, in queue order, count at once;
    // with 1 on the window's lane, the selection following the batch.
    void startOnly(const QList<QPersistentModelIndex>& entries, int count);
    bool running() const { return m_running; }
    // Tools running now in the driver's own slots.
    int runningCount() const;
    // The running entries' shares done, each 0 to 1, summed.
    double runningDone() const;
    // Entries that will still start in this batch.
    int entriesWaiting() const;
    // Where the entry at row stands in this batch, counted from 1, and how
    // many entries the batch has: a batch of only some entries counts those.
    std::pair<int, int> positionInBatch(int row) const;

    // Suspends every running conversion where it is, and lets them go on.
    // An entry that starts while paused (after one ended meanwhile) starts
    // paused. A batch that ends, or Stop, ends the pause.
    void pause();
    void resume();
    bool paused() const { return m_paused; }

    // Stops every running conversion; each ends as stopped.
    void stop();
    // Stops every running conversion and starts no further entry: the batch
    // ends once they have ended, each as stopped.
    void stopBatch();
    // Stops the conversion of one entry (it is about to be removed).
    void stopEntry(const QPersistentModelIndex& entry);
    // Lets the converters go, as the window's close does: a running tool is
    // left running.
    void release();

    // The mark of an entry whose run ended so: a failed or stopped file is
    // not reported as done.
    static QueueMark markOfResult(AVC::RunResult result);

    // The outputs of the running or latest batch.
    BatchOutputNames& outputNames() { return m_outputNames; }
    // The output name an entry of the running batch takes; note says why
    // when it is not the plain one.
    std::string takeOutputName(const QPersistentModelIndex& entry, const std::string& folder,
                               const std::string& sourceName, const std::string& extension, QString& note);

signals:
    // The batch begins; no entry has started yet.
    void batchStarting();
    // An entry is about to start; a new run replaces whatever it showed.
    void entryStarting(const QPersistentModelIndex& entry);
    // The running entry's output has another name, and why.
    void entryRenamed(const QPersistentModelIndex& entry, const QString& note);
    // The profile table refused the entry and said so; no further entry starts.
    void entryNotStarted(const QPersistentModelIndex& entry);
    // A running entry's tool spoke; lead: the first running slot's, one pace
    // for an animation.
    void entryProgress(const QPersistentModelIndex& entry, int percent, bool lead);
    // What an entry's run came to, just before its entryEnded or errorRaised.
    void runRecorded(const QPersistentModelIndex& entry, const RunRecord& record);
    // An entry's run ended so; note: why its output has another name.
    void entryEnded(const QPersistentModelIndex& entry, QueueMark mark, const QString& reason, const QString& note);
    // The converter could not start an entry: it failed, no further entry
    // starts and the ones running end as they will.
    void errorRaised(const QPersistentModelIndex& entry, const QString& message);
    // What the batch's figures are drawn from changed.
    void figuresChanged();
    void batchEnded();
    // The batch was paused or goes on: by pause() and resume(), and by
    // stop() or the batch's end while paused (before batchEnded).
    void pausedChanged(bool paused);
    // A run failed on a full disk: its entry failed with this message, the
    // other running ones are being stopped and none starts. Once a batch.
    void diskFull(const QPersistentModelIndex& entry, const QString& message);

private:
    void setPaused(bool paused);
    friend class ConversionSlot;
    void startSlots(int count);
    void fillOrEnd();
    bool inBatch(const QPersistentModelIndex& entry) const;
    // Finds where the entry's output goes as it starts. False when it is not
    // to run: its output is there and is skipped, or its folder cannot take
    // files; it has then ended so.
    bool planEntry(const QPersistentModelIndex& entry, PlannedOutput& plan);
    void waitOrEnd();
    QPersistentModelIndex firstInBatch() const;
    // The record of a run that ended on converter (null: it never started).
    RunRecord recordOfRun(const AVC* converter, QueueMark mark, const QString& reason, qint64 started) const;
    void fillSlots();
    void startOnWindow();
    void end();
    // False when the entry ended without running (see planEntry).
    bool startInSlot(ConversionSlot& slot, const QPersistentModelIndex& entry);
    QPersistentModelIndex nextEntry() const;
    int entriesNotStarted() const;
    ConversionSlot* leadSlot() const;
    void setConvertersPaused(bool paused);
    void slotConverting(ConversionSlot& slot);
    void slotComplete(ConversionSlot& slot);
    void slotErrorEvent(ConversionSlot& slot, const QString& message);
    // A failed run's reason, or the full disk's message when it failed for
    // want of room (the batch then stops starting entries).
    QString reasonOfFailure(QueueMark mark, const QString& reason, const RunRecord& record, const QString& folder);
    void tellDiskFull(const QPersistentModelIndex& entry, const QString& message);

    const QAbstractItemModel& m_names;
    const QAbstractItemModel& m_folders;
    ProfileHost& m_settings;
    std::function<std::string()> m_profileName;
    std::function<DestinationRules()> m_rules;
    int m_coming = 0;       // what is still putting entries into the queue
    bool m_waiting = false; // the batch waits for them
    std::vector<std::unique_ptr<ConversionSlot>> m_slots;
    int m_slotsInUse = 0;
    bool m_running = false;
    bool m_paused = false;
    bool m_filling = false;      // slots are being given entries
    bool m_stopStarting = false; // an error or a refused start: no further entry starts
    int m_errorEvents = 0;
    bool m_diskFull = false;     // this batch met a full disk
    QSet<QPersistentModelIndex> m_started; // by this batch
    bool m_onlySome = false;               // the batch starts only these:
    QSet<QPersistentModelIndex> m_only;
    QPersistentModelIndex m_lastStarted;
    bool m_follow = false; // one at a time, on the window's lane
    WindowLane m_lane;
    QPersistentModelIndex m_windowEntry; // follows moves, invalid once removed
    QString m_windowNote;                // why its output has another name
    PlannedOutput m_windowPlan;          // while its start is being made
    QString m_windowFolder;              // where the entry on it writes
    qint64 m_windowStarted = 0;
    BatchOutputNames m_outputNames;
};
