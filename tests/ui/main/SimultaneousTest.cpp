// Converting several entries at once: the setting, the batch of several
// slots (order, no entry twice, one end), Stop, Remove and Clear All Files
// while several run, closing the window, and two entries of one batch whose
// outputs would have one name. The fake tool runs each entry as a file beside
// its source tells it.
#include "MainWindowFixture.h"

#include "support/ChildProcesses.h"
#include "support/FakeToolRuns.h"
#include "ui/marks/QueueMarkDelegate.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>

#include <algorithm>
#include <csignal>
#include <map>

namespace {

using fakeToolRuns::kFailing;
using fakeToolRuns::kFailReason;
using fakeToolRuns::kGood;
using fakeToolRuns::kSlow;
using fakeToolRuns::kStalled;

// What a window's batch did, as the window showed it.
struct BatchWatch {
    QStringList started;   // entries in the order their mark became Running
    int mostAtOnce = 0;    // the most entries marked Running at one time
    int ends = 0;          // batchEnded
    // Counts changes of the current row. One at a time, the batch itself moves the selection
    // along; with several slots it must stay where the user put it.
    int selectionMoves = 0;
    QObject watching; // the watch ends with it
};

// Connects the watch to a window. Call it after filling the queue and choosing a row, so that
// those steps are not counted, and before Convert, so that the first starts are. The lambdas hold
// the watch by reference, and the watching object as context cuts the connections when the watch
// goes. The watch must therefore stay where it is and not be copied.
void watchBatch(frmMain& window, BatchWatch& watch)
{
    QListWidget* list = window.lstFilename;
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged, &watch.watching,
                     [list, &watch](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         // Progress updates also change item data. Without this filter each new
                         // percentage of a running entry would add its name to the started list
                         // again.
                         if (!roles.contains(QueueMarkRole))
                             return;
                         // Only the changed rows are examined, so an entry that was already
                         // running is not recorded a second time when another one starts.
                         for (int row = from.row(); row <= to.row(); ++row) {
                             if (queueMarkOf(list->item(row)) == QueueMark::Running)
                                 watch.started << list->item(row)->text();
                         }
                         // The count is taken afresh over the whole list at each mark change, so
                         // entries that have ended or been removed need no bookkeeping.
                         int running = 0;
                         for (int row = 0; row < list->count(); ++row)
                             running += queueMarkOf(list->item(row)) == QueueMark::Running ? 1 : 0;
                         watch.mostAtOnce = std::max(watch.mostAtOnce, running);
                     });
    QObject::connect(&window, &frmMain::batchEnded, &watch.watching, [&watch] { ++watch.ends; });
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, &watch.watching,
                     [&watch] { ++watch.selectionMoves; });
}

} // namespace

class SimultaneousTest : public MainWindowTest {
protected:
    // The log path has to be in the environment before a window starts a tool, because a child
    // process receives its environment when it is started.
    SimultaneousTest()
    {
        ::setenv("FAKE_TOOL_LOG", runLog().c_str(), 1);
        QDir().mkpath(inputFolder());
    }

    std::string runLog() const { return folder.file("runs.log"); }

    // A window that converts this many at once.
    std::unique_ptr<frmMain> openWindowWith(int simultaneous)
    {
        auto window = openWindow();
        window->setSimultaneousConversions(simultaneous);
        return window;
    }

    using MainWindowTest::steer;
    // Steers a source outside the input folder. The using line above is needed because this
    // overload would otherwise hide the two-argument one of the base class, which it calls.
    void steer(const QString& name, const char* settings, const QString& inFolder) const
    {
        // The steering file is written beside the source, so the folder has to exist first.
        QDir().mkpath(inFolder);
        steer(inFolder + QLatin1Char('/') + name, settings);
    }

    // Every run's arguments, in the order the runs began.
    std::vector<QStringList> runs() const
    {
        std::vector<QStringList> all;
        // Each line is one run, with tabs between its arguments. Empty parts are skipped because
        // the line break after the last run would otherwise count as another run.
        for (const QString& line : QString::fromStdString(readFile(runLog())).split('\n', Qt::SkipEmptyParts))
            all.push_back(line.split('\t'));
        return all;
    }

    // How many runs were given this source of the input folder.
    int runsOf(const QString& name) const
    {
        // Compares the whole source path after "-i", so a file of the same name in another folder
        // is not counted.
        const auto all = runs();
        return int(std::count_if(all.begin(), all.end(),
                                 [&](const QStringList& args) { return optionValue(args, "-i") == inputPath(name); }));
    }

    // Runs the batch to its end: by hand on Timer1 with one at a time, by
    // the slots' own timers with several.
    static bool runUntilBatchEnds(frmMain& window)
    {
        return tickUntil(window, [&] { return !window.batchRunning(); });
    }

    static bool runningMarks(const frmMain& window, std::initializer_list<int> rows)
    {
        return std::all_of(rows.begin(), rows.end(), [&](int row) { return markAt(window, row) == QueueMark::Running; });
    }
};

TEST_F(SimultaneousTest, TheMenuOffersOneToTheCoresWithOneCheckedAndTheStoreKeepsTheChoice)
{
    {
        auto w = openWindow();
        // Merely opening a window does not write the key; it appears in the store when the window
        // closes.
        EXPECT_FALSE(store()->contains("SimultaneousConversions"));
        EXPECT_EQ(w->simultaneousConversions(), 1) << "a store without the key gives 1";

        QStringList captions;
        for (QAction* choice : w->mmuSimultaneous->actions())
            captions << choice->text().remove('&');
        ASSERT_GE(captions.size(), 4);
        EXPECT_EQ(captions.mid(0, 4), (QStringList{"1", "2", "3", "4"}));
        // At least four choices are offered whatever the machine: with 2 threads the menu still
        // goes up to 4, with 8 threads it goes up to 8. Other tests can therefore ask for 2 or 3
        // on any machine.
        EXPECT_EQ(captions.size(), std::max(4, QThread::idealThreadCount()));
        EXPECT_EQ(w->mmuSimultaneous->menuAction()->text().remove('&'), "Simultaneous Conversions");
        EXPECT_TRUE(w->mmuTools->actions().contains(w->mmuSimultaneous->menuAction()));
        ASSERT_NE(w->mmuSimultaneousChoices->checkedAction(), nullptr);
        EXPECT_EQ(w->mmuSimultaneousChoices->checkedAction()->text(), "1");

        // Actions count from 0, so index 1 is the choice "2".
        w->mmuSimultaneous->actions().at(1)->trigger();
        EXPECT_EQ(w->simultaneousConversions(), 2);
        EXPECT_EQ(w->mmuSimultaneousChoices->checkedAction()->text(), "2");
        w->close();
    }
    EXPECT_EQ(store()->value("SimultaneousConversions").toString(), "2");
    EXPECT_EQ(store()->value("Op1").toString(), "AVI (MPEG4-XviD-Best Quality)") << "the options are kept as ever";

    auto w = openWindow();
    EXPECT_EQ(w->simultaneousConversions(), 2);
    EXPECT_EQ(w->mmuSimultaneousChoices->checkedAction()->text(), "2");
}

TEST_F(SimultaneousTest, AStoredValueThatIsNoChoiceGivesTheNearestOne)
{
    const struct {
        const char* stored;
        // An expected value of 0 stands for the highest choice, which depends on the machine and
        // cannot be written into the table. Numbers below the range give 1, as do texts that are
        // no number, and 100000 comes down to the maximum.
        int expected;
    } cases[] = {{"3", 3}, {"0", 1}, {"-2", 1}, {"two", 1}, {"", 1}, {"100000", 0}};
    for (const auto& c : cases) {
        store()->setValue("SimultaneousConversions", c.stored);
        auto w = openWindow();
        const int expected = c.expected ? c.expected : frmMain::maxSimultaneousConversions();
        EXPECT_EQ(w->simultaneousConversions(), expected) << c.stored;
        ASSERT_NE(w->mmuSimultaneousChoices->checkedAction(), nullptr) << c.stored;
        // The menu has to agree with the number in use, so the checked action's own number is
        // compared too.
        EXPECT_EQ(w->mmuSimultaneousChoices->checkedAction()->data().toInt(), expected) << c.stored;
    }
}

// The parameter is the number of conversions at once.
class SeveralAtOnceTest : public SimultaneousTest, public ::testing::WithParamInterface<int> {};

TEST_P(SeveralAtOnceTest, EveryEntryIsConvertedOnceInQueueOrderAndTheBatchEndsOnce)
{
    const int simultaneous = GetParam();
    // Three good, two failing and three slow files in mixed order, so slots come free at different
    // moments and the next entry has to be picked correctly each time. The summary at the end
    // follows from this: 3 + 3 = 6 converted and 2 failed.
    const QStringList names{"good1.avi", "fail1.avi", "slow1.avi", "good2.avi",
                            "slow2.avi", "fail2.avi", "good3.avi", "slow3.avi"};
    for (const QString& name : names)
        steer(inputPath(name), name.startsWith("good") ? kGood : name.startsWith("fail") ? kFailing : kSlow);

    auto w = openWindowWith(simultaneous);
    queue(*w, names);
    // Chosen before the watch is connected, so this move is not counted. Row 4 is neither the
    // first nor the last entry, so a batch that followed the selection would be noticed.
    w->lstFilename->setCurrentRow(4);
    BatchWatch watch;
    watchBatch(*w, watch);

    w->imgConvert_Click();
    EXPECT_TRUE(convertingLook(*w));
    // Read right after the click, before any event is processed: the slots are filled within the
    // click itself.
    EXPECT_EQ(w->runningConversions(), simultaneous) << "as many as asked start at once";
    EXPECT_FALSE(w->Timer1->isActive()) << "the window's own converter takes no part";
    EXPECT_EQ(w->lblFileCount->text(), QString("0 of %1 done").arg(names.size()));
    ASSERT_TRUE(runUntilBatchEnds(*w));
    // Anything still to come would show now.
    for (int i = 0; i < 20; ++i) {
        // Twenty rounds of 10 ms give late signals about 200 ms to arrive. A second batchEnded or
        // an extra start would otherwise slip past the checks below.
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }

    // Comparing the whole list covers the order, missing entries and repeated ones together.
    EXPECT_EQ(watch.started, names) << "started in queue order, each once";
    EXPECT_EQ(watch.mostAtOnce, simultaneous);
    EXPECT_EQ(watch.ends, 1);
    EXPECT_EQ(watch.selectionMoves, 0) << "the selection is the user's";
    EXPECT_EQ(w->selectedPosition(), 4);
    // The log shows what was really launched, independently of the marks on the screen.
    EXPECT_EQ(int(runs().size()), int(names.size()));
    for (const QString& name : names)
        EXPECT_EQ(runsOf(name), 1) << name.toStdString();

    for (int row = 0; row < names.size(); ++row) {
        SCOPED_TRACE(names[row].toStdString());
        if (names[row].startsWith("fail")) {
            EXPECT_EQ(markAt(*w, row), QueueMark::Failed);
            EXPECT_EQ(reasonAt(*w, row), kFailReason);
        } else {
            EXPECT_EQ(markAt(*w, row), QueueMark::Converted);
            EXPECT_EQ(reasonAt(*w, row), "");
        }
        EXPECT_FALSE(w->lstFilename->item(row)->data(QueueProgressRole).isValid()) << "no percentage once ended";
    }
    EXPECT_TRUE(idleLook(*w));
    EXPECT_EQ(w->runningConversions(), 0);
    EXPECT_TRUE(w->lblFileCount->isHidden());
    // Only the beginning is compared, because the text goes on with the time taken, which differs
    // from run to run.
    EXPECT_TRUE(w->lblSummary->text().startsWith("Last batch: 6 converted, 2 failed, 0 stopped in "))
        << w->lblSummary->text().toStdString();
}

// One at a time is left out: there the window's own converter runs the batch on Timer1, and the
// test requires that timer to be idle.
INSTANTIATE_TEST_SUITE_P(Slots, SeveralAtOnceTest, ::testing::Values(2, 3));

TEST_F(SimultaneousTest, EachRunningEntryShowsItsPercentageAndThePanelTheWholeBatch)
{
    // Both tools report one percentage and then sleep for a minute, so the numbers stand still
    // while they are read.
    steer(inputPath("a.avi"), "FAKE_TOOL_TEXT=progress 40\\n\nFAKE_TOOL_SLEEP_MS=60000\n");
    steer(inputPath("b.avi"), "FAKE_TOOL_TEXT=progress 80\\n\nFAKE_TOOL_SLEEP_MS=60000\n");
    steer(inputPath("c.avi"), kGood);
    steer(inputPath("d.avi"), kGood);
    auto w = openWindowWith(2);
    queue(*w, {"a.avi", "b.avi", "c.avi", "d.avi"});
    w->imgConvert_Click();

    // An entry without a percentage reads as 0 here, so the wait below cannot succeed before both
    // tools have reported.
    auto percentAt = [&](int row) { return w->lstFilename->item(row)->data(QueueProgressRole).toInt(); };
    ASSERT_TRUE(waitFor([&] { return percentAt(0) == 40 && percentAt(1) == 80; }));
    EXPECT_EQ(w->lstFilename->item(0)->text(), "a.avi") << "the line's text stays the name";
    // Compared with an empty QVariant because toInt() would not tell "no value" from 0 percent.
    EXPECT_EQ(w->lstFilename->item(2)->data(QueueProgressRole), QVariant()) << "c.avi waits";
    // (0.4 + 0.8) of 4 files
    ASSERT_TRUE(waitFor([&] { return w->prgFile->value() == 30; }));
    EXPECT_EQ(w->lblFileCount->text(), "0 of 4 done");
    EXPECT_NE(w->lblTimeLeft->text(), "Time left: --");

    // The selected entry's own progress, while it runs.
    EXPECT_TRUE(w->prgSelected->isHidden());
    // The panel follows the selection at once: row 1 is running at 80, while row 2 is still
    // waiting and has no progress to show.
    w->lstFilename->setCurrentRow(1);
    EXPECT_FALSE(w->prgSelected->isHidden());
    EXPECT_EQ(w->prgSelected->value(), 80);
    w->lstFilename->setCurrentRow(2);
    EXPECT_TRUE(w->prgSelected->isHidden());

    // Stop ends the two sleeping tools but not the batch, so c.avi and d.avi take the free slots
    // and run to their end.
    w->imgStop_Click();
    ASSERT_TRUE(waitFor([&] { return markAt(*w, 2) == QueueMark::Converted && markAt(*w, 3) == QueueMark::Converted; }));
    ASSERT_TRUE(runUntilBatchEnds(*w));
    EXPECT_TRUE(w->prgSelected->isHidden());
}

TEST_F(SimultaneousTest, StopStopsEveryRunningConversionOfThisWindowOnly)
{
    for (const char* name : {"a.avi", "b.avi", "c.avi"})
        steer(inputPath(name), kStalled);
    // A folder of its own keeps the other window's source apart from the three files of this one.
    const QString otherFolder = inputPath("other");
    steer("other.avi", kStalled, otherFolder);

    // Another window, converting one at a time.
    auto other = openWindow();
    other->AddQueueEntry(otherFolder, "other.avi");
    other->imgConvert_Click();
    ASSERT_TRUE(other->Timer1->isActive());

    auto w = openWindowWith(2);
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    BatchWatch watch;
    watchBatch(*w, watch);
    w->imgConvert_Click();
    // Three runs are one from the other window and two from this one. Stopping earlier might catch
    // a tool that has not yet written its log line, and the later count of four would then be
    // unreliable.
    ASSERT_TRUE(waitFor([&] { return runs().size() == 3; })) << "both tools of the window have started";
    ASSERT_TRUE(runningMarks(*w, {0, 1}));

    w->imgStop_Click();
    ASSERT_TRUE(waitFor([&] { return markAt(*w, 0) == QueueMark::Stopped && markAt(*w, 1) == QueueMark::Stopped; }));
    EXPECT_FALSE(reasonAt(*w, 0).isEmpty());
    // As with one at a time, Stop ends what runs; the batch goes on.
    ASSERT_TRUE(waitFor([&] { return markAt(*w, 2) == QueueMark::Running && runs().size() == 4; }));
    // c.avi started after the first Stop and needs a second one. With nothing left waiting, the
    // batch then ends.
    w->imgStop_Click();
    ASSERT_TRUE(runUntilBatchEnds(*w));
    EXPECT_EQ(markAt(*w, 2), QueueMark::Stopped);
    EXPECT_EQ(watch.ends, 1);
    EXPECT_EQ(w->Label9->text(), "Stopped");
    // All three entries count as stopped, although it took two presses of Stop.
    EXPECT_TRUE(w->lblSummary->text().startsWith("Last batch: 0 converted, 0 failed, 3 stopped in "));

    // The other window's tool is not touched: a tick finds it still running.
    other->pollTimer().tick();
    EXPECT_TRUE(other->Timer1->isActive());
    EXPECT_EQ(markAt(*other, 0), QueueMark::Running);
    other->imgStop_Click();
    // Stop asks the tool to end, and a later tick takes note of it, so the window is ticked until
    // its timer has stopped.
    ASSERT_TRUE(tickUntil(*other, [&] { return !other->Timer1->isActive(); }));
    EXPECT_EQ(markAt(*other, 0), QueueMark::Stopped);
    EXPECT_TRUE(waitUntilChildrenEnded());
}

TEST_F(SimultaneousTest, ARunningEntryThatIsRemovedIsStoppedAndTheNextStartsInItsPlace)
{
    steer(inputPath("a.avi"), kStalled);
    steer(inputPath("b.avi"), kStalled);
    steer(inputPath("c.avi"), kGood);
    auto w = openWindowWith(2);
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    BatchWatch watch;
    watchBatch(*w, watch);
    w->imgConvert_Click();
    // Both tools have to be running before the removal, otherwise this would only show that an
    // entry could be removed early.
    ASSERT_TRUE(waitFor([&] { return runs().size() == 2; }));

    w->lstFilename->setCurrentRow(0);
    // Removing row 0 moves the others up: b.avi is now row 0 and c.avi row 1. The slots must keep
    // hold of their entries and not of row numbers, or c.avi's result would land on the wrong
    // line.
    w->imgRemove_Click();
    ASSERT_EQ(w->lstFilename->count(), 2);
    EXPECT_EQ(w->lstFilename->item(0)->text(), "b.avi");
    // a.avi's tool ends, c.avi takes its place; b.avi runs on.
    ASSERT_TRUE(waitFor([&] { return markAt(*w, 1) == QueueMark::Converted; }));
    EXPECT_EQ(markAt(*w, 0), QueueMark::Running);
    EXPECT_EQ(w->runningConversions(), 1);
    // The total stays at the three files the batch began with, although the list now holds two.
    // Done are the removed a.avi and the converted c.avi.
    EXPECT_EQ(w->lblFileCount->text(), "2 of 3 done") << "the removed entry counts as stopped";

    w->imgStop_Click();
    ASSERT_TRUE(runUntilBatchEnds(*w));
    EXPECT_EQ(markAt(*w, 0), QueueMark::Stopped);
    EXPECT_EQ(markAt(*w, 1), QueueMark::Converted);
    // The removed a.avi stays in this list because the names were recorded when the entries
    // started.
    EXPECT_EQ(watch.started, (QStringList{"a.avi", "b.avi", "c.avi"}));
    EXPECT_EQ(watch.ends, 1);
    // The two stopped entries are a.avi, by its removal, and b.avi, by Stop.
    EXPECT_TRUE(w->lblSummary->text().startsWith("Last batch: 1 converted, 0 failed, 2 stopped in "));
    EXPECT_TRUE(waitUntilChildrenEnded());
}

TEST_F(SimultaneousTest, ClearAllFilesStopsEveryRunningEntryAndEndsTheBatch)
{
    for (const char* name : {"a.avi", "b.avi", "c.avi"})
        steer(inputPath(name), kStalled);
    auto w = openWindowWith(2);
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    w->imgConvert_Click();
    ASSERT_TRUE(waitFor([&] { return runs().size() == 2; }));

    // Unlike Stop, which lets the next entry start, emptying the queue leaves nothing to follow.
    // c.avi must not start although both slots come free.
    w->mmuClearAllFiles->trigger();
    ASSERT_TRUE(runUntilBatchEnds(*w));
    EXPECT_EQ(w->lstFilename->count(), 0);
    EXPECT_EQ(runs().size(), 2u) << "nothing started after the queue was emptied";
    EXPECT_TRUE(idleLook(*w));
    EXPECT_TRUE(waitUntilChildrenEnded());
}

#ifndef _WIN32 // the tools and their children end together through their process groups: POSIX only
TEST_F(SimultaneousTest, ClosingTheWindowLeavesEveryRunningToolRunning)
{
    for (const char* name : {"a.avi", "b.avi"}) {
        // Each entry gets a pid file of its own. The path goes into the steering text and not into
        // the environment, because both tools are started with the same environment and would
        // write to one file.
        const std::string pidFile = folder.file(std::string(name) + ".pid");
        steer(inputPath(name), (std::string(kStalled) + "FAKE_TOOL_CHILD_PID=" + pidFile + "\n").c_str());
    }
    auto w = openWindowWith(2);
    queue(*w, {"a.avi", "b.avi"});
    w->imgConvert_Click();
    std::vector<pid_t> children;
    for (const char* name : {"a.avi", "b.avi"}) {
        const std::string pidFile = folder.file(std::string(name) + ".pid");
        // Waits until this tool has written its child's pid, so that the conversion to a number
        // has a text to read and the window closes with both tools under way.
        ASSERT_TRUE(waitFor([&] { return !readFile(pidFile).empty(); }));
        children.push_back(std::stoi(readFile(pidFile)));
    }

    w->close();
    EXPECT_EQ(programEnds, 1);
    // The window's settings are saved on closing even while conversions are running.
    EXPECT_EQ(store()->value("SimultaneousConversions").toString(), "2");
    for (pid_t child : children) {
        const char state = processState(child);
        EXPECT_TRUE(state != 0 && state != 'Z') << "a tool's child ended with the window";
        const pid_t group = ::getpgid(child);
        // Checked before the group is negated and signalled, so that a failed lookup cannot turn
        // the clean-up against unrelated processes.
        ASSERT_GT(group, 1);
        ::kill(-group, SIGKILL);
        EXPECT_TRUE(waitUntilEnded(child));
    }
}
#endif

TEST_F(SimultaneousTest, NothingThatCannotStartIsTriedTwice)
{
    // The tool missing: the first entry fails with the converter's words and
    // no further entry starts.
    {
        // Takes the tool away before the window tries to use it.
        std::remove(folder.file("avcodec.dll").c_str());
        auto w = openWindowWith(2);
        queue(*w, {"a.avi", "b.avi", "c.avi"});
        BatchWatch watch;
        watchBatch(*w, watch);
        w->imgConvert_Click();
        // The failure is found within the click, so the batch is already over when the click
        // returns.
        EXPECT_FALSE(w->batchRunning());
        EXPECT_EQ(w->Label9->text(), "Unable to locate avcodec.dll");
        EXPECT_EQ(markAt(*w, 0), QueueMark::Failed);
        EXPECT_EQ(reasonAt(*w, 0), "Unable to locate avcodec.dll");
        // The second slot must not try b.avi: it would fail for the same reason, and the entry
        // keeps no mark.
        EXPECT_EQ(markAt(*w, 1), QueueMark::None);
        EXPECT_TRUE(w->imgConvertDisabled->isHidden());
        EXPECT_TRUE(w->imgStopDisabled->isHidden());
        // A batch that could not start any tool still reports its end, and does so once.
        EXPECT_EQ(watch.ends, 1);
        // The tool is put back so that the second half can fail only because of the profile.
        folder.installFakeTool();
    }
    // A profile the table does not hold: one message, no mark.
    auto w = openWindowWith(2);
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    w->Combo1->setCurrentIndex(-1);
    w->imgConvert_Click();
    EXPECT_FALSE(w->batchRunning());
    // Two slots and three entries still give a single message. The size is asserted first because
    // the next line reads element 0.
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].caption, "Not Supported");
    EXPECT_EQ(markAt(*w, 0), QueueMark::None);
    EXPECT_TRUE(idleLook(*w));
    // The log covers both halves: no tool was started in either.
    EXPECT_TRUE(runs().empty());
}

// The parameter is the number of conversions at once.
class SameNameTest : public SimultaneousTest, public ::testing::WithParamInterface<int> {};

// Outputs are named after the source's file name, so sources of one name from different folders
// would meet in the output folder. The first in the queue keeps the plain name, and the later ones
// get (2), (3) and so on.
TEST_P(SameNameTest, TheLaterOfTwoEntriesOfOneNameGetsANumberAndItsTooltipSaysSo)
{
    const QString a = inputPath("a");
    const QString b = inputPath("b");
    const QString c = inputPath("c");
    for (const QString& dir : {a, b, c})
        QDir().mkpath(dir);
    auto w = openWindowWith(GetParam());
    const QString output = w->txtOutput->text();
    // From before the batch: replaced, as always.
    QFile old(output + "clip.mp4.avi");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    w->AddQueueEntry(a, "clip.mp4");
    w->AddQueueEntry(b, "clip.mp4");
    w->AddQueueEntry(a, "other.avi");
    w->AddQueueEntry(c, "clip.mp4");
    // In queue order. The number goes between the base name and the source's extension, so the
    // third clip.mp4 becomes "clip (3).mp4" and then gets ".avi". The entry other.avi in between
    // does not use up a number.
    const QStringList expected{"clip.mp4.avi", "clip (2).mp4.avi", "other.avi.avi", "clip (3).mp4.avi"};

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Starts an empty log, so that the four runs counted below belong to this round alone.
        QFile::remove(QString::fromStdString(runLog()));
        w->imgConvert_Click();
        ASSERT_TRUE(runUntilBatchEnds(*w));

        const auto all = runs();
        ASSERT_EQ(all.size(), 4u);
        QStringList written;
        // The output file is the last argument of a run.
        for (const QStringList& args : all)
            written << QFileInfo(args.last()).fileName();
        // Both lists are sorted because with two slots the tools may write their log lines in a
        // different order from the queue.
        written.sort();
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        EXPECT_EQ(written, sortedExpected) << "a later batch takes the same names again";
        for (const QStringList& args : all)
            EXPECT_EQ(QFileInfo(args.last()).absolutePath(), QFileInfo(output).absolutePath());

        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(markAt(*w, row), QueueMark::Converted);
            const QString tip = QueueMarkDelegate::toolTipOf(w->lstFilename->model()->index(row, 0));
            // A bracket marks the renamed entries, rows 1 and 3. Their tooltip has to mention both
            // the name given and the name that was already taken; the other rows have no tooltip.
            if (expected[row].contains('(')) {
                EXPECT_TRUE(tip.contains(expected[row])) << tip.toStdString();
                EXPECT_TRUE(tip.contains("clip.mp4.avi")) << tip.toStdString();
            } else {
                EXPECT_EQ(tip, "");
            }
        }
    }
}

// Covers the window's own converter with 1 and the slots with 2, since both have to give the same
// names.
INSTANTIATE_TEST_SUITE_P(Slots, SameNameTest, ::testing::Values(1, 2));

TEST_F(SimultaneousTest, OneAtATimeAnEntryConvertedAgainInTheBatchKeepsItsName)
{
    auto w = openWindow();
    const QString other = inputPath("other");
    w->AddQueueEntry(inputFolder(), "clip.avi");
    w->AddQueueEntry(other, "clip.avi");
    w->imgConvert_Click();
    // Row 1 is selected once the first entry is finished and the batch has moved on to the second.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    // The user goes back to the first entry: the batch converts the second again.
    w->lstFilename->setCurrentRow(0);
    ASSERT_TRUE(runUntilBatchEnds(*w));

    QStringList written;
    for (const QStringList& args : runs())
        written << QString("%1 -> %2").arg(optionValue(args, "-i"), QFileInfo(args.last()).fileName());
    const QString first = inputPath("clip.avi");
    const QString second = other + QLatin1Char(platform::kPathSeparator) + "clip.avi";
    // One at a time, the batch goes on from the selected row. With the selection back on row 0
    // when the second entry ends, row 1 comes next again, which makes three runs in all. The
    // repeated run must use "clip (2)" again and not count its own earlier output as a clash,
    // which would give "clip (3)".
    EXPECT_EQ(written, (QStringList{first + " -> clip.avi.avi", second + " -> clip (2).avi.avi",
                                    second + " -> clip (2).avi.avi"}));
}

TEST_F(SimultaneousTest, EachBatchConvertsAsManyAtOnceAsSetWhenItStarted)
{
    const QStringList names{"a.avi", "b.avi", "c.avi", "d.avi"};
    for (const QString& name : names)
        steer(inputPath(name), kSlow);
    auto w = openWindowWith(3);
    queue(*w, names);
    // The same window runs both batches, first with 3 and then with 2, so a number left over from
    // the first batch would show in the second.
    for (int simultaneous : {3, 2}) {
        SCOPED_TRACE(simultaneous);
        w->setSimultaneousConversions(simultaneous);
        // A new watch for each round starts its counts at zero, and the connections of the round
        // before ended with the old one.
        BatchWatch watch;
        watchBatch(*w, watch);
        w->imgConvert_Click();
        w->setSimultaneousConversions(1); // the running batch keeps its number
        ASSERT_TRUE(runUntilBatchEnds(*w));
        // If the change to 1 reached the running batch, later entries would start singly. Four
        // slow files for at most three slots leave at least one entry that starts after the
        // change.
        EXPECT_EQ(watch.mostAtOnce, simultaneous);
        EXPECT_EQ(watch.started, names);
    }
}
