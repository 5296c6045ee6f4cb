// The window around a batch, against stand-in services on a private bus:
// the computer kept awake while the batch runs, the desktop told at its end
// (Tools, "Notify When Done"), and Tools, "When Done" with its countdown.
#include "MainWindowFixture.h"

#include "ManualCountdownClock.h"
#include "StandInBus.h"

#include "ui/power/KeepAwake.h"
#include "ui/power/PowerCountdown.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// The windows are locals of the tests and the bus and clock state are members, so a window is gone
// before the services it talks to.
class WhenDoneTest : public MainWindowTest {
protected:
    // A skip in SetUp() keeps the test's body from running at all, so the tests need no check of
    // their own.
    void SetUp() override { SKIP_WITHOUT_STAND_INS(standIns); }

    std::unique_ptr<frmMain> openSteppedWindow()
    {
        auto w = openWindow();
        // Each countdown gets a new clock, but all of them share the one state, so the test can
        // step or inspect it even after a countdown and its clock are gone.
        w->setCountdownClock([this] { return std::make_unique<ManualCountdownClock>(clock); });
        return w;
    }

    static void choose(frmMain& w, const char* name)
    {
        // Looked up by object name, which stays the same when the caption is translated. A failed
        // ASSERT here leaves only this function, not the calling test.
        auto* action = w.mmuWhenDone->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    // A window with the choice made, whose one file's tool has been stopped
    // in the middle; no tick has told the batch yet.
    std::unique_ptr<frmMain> stoppedMidBatch(const char* choice)
    {
        ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
        auto w = openSteppedWindow();
        choose(*w, choice);
        queue(*w, {"a.avi"});
        w->imgConvert_Click();
        // Stop must meet a running tool, so its start is awaited first. EXPECT is used because
        // ASSERT needs a function that returns void, and this one returns the window.
        EXPECT_TRUE(waitForToolWith("a.avi"));
        w->imgStop_Click();
        return w;
    }

    // The lock the batch asked for comes through the event loop.
    static bool waitForLock(frmMain& w)
    {
        return waitFor([&] { return w.keepAwake().locked(); });
    }

    static bool runBatch(frmMain& w)
    {
        // tickUntilBatchEnds() wants somewhere to note a failure; callers here ask only whether
        // the batch ended.
        bool sawFailed = false;
        w.imgConvert_Click();
        return tickUntilBatchEnds(w, sawFailed, 30000);
    }

    StandInBus standIns;
    std::shared_ptr<ManualCountdownClock::State> clock = std::make_shared<ManualCountdownClock::State>();
};

TEST_F(WhenDoneTest, ABatchKeepsTheComputerAwakeUntilItEndsThenTellsTheDesktop)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "200", 1);
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi"});
    EXPECT_TRUE(w->mmuNotifyWhenDone->isChecked());
    EXPECT_EQ(w->mmuWhenDone->title().remove('&'), "When Done");
    QStringList captions;
    for (QAction* choice : w->mmuWhenDone->actions())
        captions << choice->text().remove('&');
    // The & signs mark the shortcut letters and are removed, so the captions can be compared as
    // they are read.
    EXPECT_EQ(captions, (QStringList{"Do Nothing", "Sleep", "Shut Down"}));
    EXPECT_TRUE(w->mmuWhenDone->findChild<QAction*>("mmuWhenDoneNothing")->isChecked());

    w->imgConvert_Click();
    ASSERT_TRUE(waitForLock(*w));
    // Inhibitors are numbered in the order given, so 0 is the first and, as the last line checks,
    // the only one of this batch.
    ASSERT_EQ(standIns.services().inhibitorsGiven(), 1);
    EXPECT_TRUE(standIns.services().inhibitorHeld(0));
    // Row 1 being selected means the first file has ended, so this is the moment when a lock taken
    // per file would have been dropped.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    EXPECT_TRUE(standIns.services().inhibitorHeld(0)) << "let go between two files";
    bool sawFailed = false;
    ASSERT_TRUE(tickUntilBatchEnds(*w, sawFailed, 30000));
    EXPECT_TRUE(standIns.services().waitForRelease(0));

    // Lets calls still on their way arrive before they are counted; otherwise a second
    // notification could be missed.
    standIns.settle();
    const auto notes = standIns.services().callsOf("Notify");
    ASSERT_EQ(notes.size(), 1u);
    // Argument 4 of the desktop's Notify call is the body text. It holds the same words as the
    // summary label, without "Last batch: ".
    EXPECT_EQ("Last batch: " + notes[0].args.at(4).toString(), w->lblSummary->text());
    EXPECT_TRUE(notes[0].args.at(4).toString().startsWith("2 converted, 0 failed, 0 stopped in 0:"));
    EXPECT_EQ(w->powerCountdown(), nullptr) << "Do Nothing";
    EXPECT_EQ(standIns.services().inhibitorsGiven(), 1);
}

TEST_F(WhenDoneTest, SeveralAtOnceAlsoHoldUntilTheLastEnds)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "200", 1);
    auto w = openWindow();
    // With two at a time, the third file has to wait for a free place, so the batch goes on after
    // the first file ends and the lock must outlast it.
    w->setSimultaneousConversions(2);
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    w->imgConvert_Click();
    ASSERT_TRUE(w->batchRunning());
    ASSERT_TRUE(waitForLock(*w));
    EXPECT_TRUE(standIns.services().inhibitorHeld(0));
    ASSERT_TRUE(waitFor([&] { return !w->batchRunning(); }));
    EXPECT_TRUE(standIns.services().waitForRelease(0));
    EXPECT_EQ(standIns.services().inhibitorsGiven(), 1);
}

TEST_F(WhenDoneTest, ClosingTheWindowMidBatchLetsGo)
{
    // The tool ends (no later test meets it), but no tick tells the batch.
    auto w = stoppedMidBatch("mmuWhenDoneShutDown");
    // The lock has to be held before the window closes, or the release checked below would prove
    // nothing.
    ASSERT_TRUE(waitForLock(*w));
    ASSERT_TRUE(standIns.services().inhibitorHeld(0));
    w->close();
    EXPECT_TRUE(standIns.services().waitForRelease(0));
    standIns.settle();
    // Shut Down was chosen, but closing the window in mid-batch must not lead to it.
    EXPECT_TRUE(standIns.services().callsOf("PowerOff").empty());
}

TEST_F(WhenDoneTest, NotifyWhenDoneIsKeptAndWhenDoneIsNot)
{
    {
        auto w = openWindow();
        queue(*w, {"a.avi"});
        w->mmuNotifyWhenDone->trigger(); // off
        choose(*w, "mmuWhenDoneSleep");
        ASSERT_TRUE(runBatch(*w));
        // Sleep was chosen, so a countdown stands open after the batch; rejecting it ends it
        // before the system is asked.
        w->powerCountdown()->reject();
        w->close();
    }
    standIns.settle();
    EXPECT_TRUE(standIns.services().callsOf("Notify").empty());
    EXPECT_EQ(store()->value("NotifyWhenDone").toString(), "False");
    // Looks through the stored keys for one containing "Done" other than the notify setting, since
    // a When Done choice must not be saved.
    for (const QString& key : store()->childKeys())
        EXPECT_FALSE(key.contains("Done") && key != "NotifyWhenDone") << key.toStdString();

    // A second window over the same store plays the next start of the program: notifying stays
    // off, while the power action is back to none.
    auto w = openWindow();
    EXPECT_FALSE(w->notifyWhenDone());
    EXPECT_EQ(w->whenDone(), PowerAction::None);
}

TEST_F(WhenDoneTest, SleepOrShutDownCountsDownThenAsksTheSystem)
{
    struct Case {
        const char* choice;
        const char* method;
    };
    // Both cases share one bus, but each counts only its own method, so the Suspend of the first
    // does not disturb the second.
    for (const Case& c : {Case{"mmuWhenDoneSleep", "Suspend"}, Case{"mmuWhenDoneShutDown", "PowerOff"}}) {
        SCOPED_TRACE(c.choice);
        auto w = openSteppedWindow();
        choose(*w, c.choice);
        queue(*w, {"a.avi"});
        ASSERT_TRUE(runBatch(*w));
        PowerCountdown* countdown = w->powerCountdown();
        ASSERT_NE(countdown, nullptr);
        EXPECT_TRUE(countdown->isVisible());
        EXPECT_EQ(countdown->secondsLeft(), 60);
        // step() returns false once the clock is stopped, so a countdown that ends before its 60
        // steps fails here.
        for (int second = 0; second < PowerCountdown::kSeconds; ++second)
            ASSERT_TRUE(ManualCountdownClock::step(*clock));
        standIns.settle();
        const auto asked = standIns.services().callsOf(c.method);
        ASSERT_EQ(asked.size(), 1u);
        // The single argument is logind's interactive flag.
        EXPECT_EQ(asked[0].args, QVariantList{true});
    }
}

TEST_F(WhenDoneTest, ABatchEndedByStopIsNotFollowedBySleep)
{
    auto w = stoppedMidBatch("mmuWhenDoneSleep");
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->powerCountdown(), nullptr);
    // The missing dialog alone would not show that no clock was started, so the shared state is
    // checked too.
    EXPECT_FALSE(clock->running);
    standIns.settle();
    EXPECT_EQ(standIns.services().callsOf("Notify").size(), 1u) << "the summary is still told";
}

TEST_F(WhenDoneTest, CancelLeavesTheComputerAlone)
{
    auto w = openSteppedWindow();
    choose(*w, "mmuWhenDoneShutDown");
    queue(*w, {"a.avi"});
    ASSERT_TRUE(runBatch(*w));
    ASSERT_NE(w->powerCountdown(), nullptr);
    QTest::mouseClick(w->powerCountdown()->cancelButton(), Qt::LeftButton);
    // The click has stopped the clock, so no further second can reach the countdown.
    EXPECT_FALSE(ManualCountdownClock::step(*clock));
    // The closed dialog is deleted later, by an event that would otherwise wait for the event
    // loop. Sending it now lets the next line see the pointer cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->powerCountdown(), nullptr);
    standIns.settle();
    EXPECT_TRUE(standIns.services().callsOf("PowerOff").empty());
}

} // namespace
