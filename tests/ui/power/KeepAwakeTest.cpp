// Keeping the computer awake against stand-in services on a private bus:
// logind's inhibitor, taken and given back; the screen saver where there is
// no logind; a slow logind that does not hold the window up; and a test build
// that never reaches a bus not marked as ours.
#include "StandInBus.h"

#include "ui/power/KeepAwake.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The lock comes through the event loop.
bool waitForLock(const KeepAwake& awake)
{
    return QTest::qWaitFor([&] { return awake.locked(); }, 10000);
}

TEST(KeepAwakeTest, HoldsLogindsSleepIdleInhibitorUntilReleased)
{
    StandInBus standIns;
    SKIP_WITHOUT_STAND_INS(standIns);
    KeepAwake awake;
    awake.hold();
    awake.hold(); // held once, however often asked
    ASSERT_TRUE(waitForLock(awake));

    const auto inhibits = standIns.services().callsOf("Inhibit");
    ASSERT_EQ(inhibits.size(), 1u);
    EXPECT_EQ(inhibits[0].args.at(0).toString(), "sleep:idle");
    EXPECT_EQ(inhibits[0].args.at(1).toString(), "Reelshift");
    EXPECT_FALSE(inhibits[0].args.at(2).toString().isEmpty());
    EXPECT_EQ(inhibits[0].args.at(3).toString(), "block");
    EXPECT_TRUE(awake.locked());
    EXPECT_TRUE(standIns.services().inhibitorHeld(0));

    awake.release();
    EXPECT_FALSE(awake.locked());
    EXPECT_TRUE(standIns.services().waitForRelease(0));
    EXPECT_TRUE(standIns.services().callsOf("ScreenSaver.Inhibit").empty());
}

TEST(KeepAwakeTest, TheProgramsEndGivesTheInhibitorBack)
{
    StandInBus standIns;
    SKIP_WITHOUT_STAND_INS(standIns);
    {
        KeepAwake awake;
        awake.hold();
        ASSERT_TRUE(waitForLock(awake));
        ASSERT_TRUE(standIns.services().inhibitorHeld(0));
    }
    EXPECT_TRUE(standIns.services().waitForRelease(0));
}

TEST(KeepAwakeTest, APauseLetsGoAndItsEndTakesItAgain)
{
    StandInBus standIns;
    SKIP_WITHOUT_STAND_INS(standIns);
    KeepAwake awake;
    awake.hold();
    ASSERT_TRUE(waitForLock(awake));
    awake.setPaused(true);
    EXPECT_TRUE(standIns.services().waitForRelease(0));
    EXPECT_TRUE(awake.wanted());

    awake.setPaused(false);
    ASSERT_TRUE(waitForLock(awake));
    ASSERT_EQ(standIns.services().inhibitorsGiven(), 2);
    EXPECT_TRUE(standIns.services().inhibitorHeld(1));

    // Ending while paused, then the pause's end: nothing is taken.
    awake.setPaused(true);
    awake.release();
    awake.setPaused(false);
    EXPECT_TRUE(standIns.services().waitForRelease(1));
    EXPECT_EQ(standIns.services().inhibitorsGiven(), 2);
}

TEST(KeepAwakeTest, WithoutLogindTheSessionsScreenSaverIsInhibited)
{
    PowerStandIns::Services noLogind;
    noLogind.logind = false;
    StandInBus standIns(noLogind);
    SKIP_WITHOUT_STAND_INS(standIns);
    KeepAwake awake;
    awake.hold();
    ASSERT_TRUE(waitForLock(awake));
    const auto inhibits = standIns.services().callsOf("ScreenSaver.Inhibit");
    ASSERT_EQ(inhibits.size(), 1u);
    EXPECT_EQ(inhibits[0].args.at(0).toString(), "Reelshift");
    EXPECT_TRUE(awake.locked());

    awake.release();
    standIns.settle();
    const auto uninhibits = standIns.services().callsOf("ScreenSaver.UnInhibit");
    ASSERT_EQ(uninhibits.size(), 1u);
    EXPECT_EQ(uninhibits[0].args.at(0).toUInt(), 4001u); // the cookie the stand-in gave
}

// A logind slow to answer: one that answers only when the test says so.
PowerStandIns::Services slowLogind()
{
    PowerStandIns::Services services;
    services.logindAnswersWhenTold = true;
    return services;
}

TEST(KeepAwakeTest, TheWindowGoesOnWhileLogindIsSlowToAnswerAndTheLockComesAfter)
{
    StandInBus standIns(slowLogind());
    SKIP_WITHOUT_STAND_INS(standIns);
    KeepAwake awake;
    awake.hold();
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return turned && standIns.services().inhibitsHeldBack() == 1; }, 10000));
    EXPECT_FALSE(awake.locked());

    standIns.services().answerInhibits();
    ASSERT_TRUE(waitForLock(awake));
    EXPECT_TRUE(standIns.services().inhibitorHeld(0));
    EXPECT_TRUE(standIns.services().callsOf("ScreenSaver.Inhibit").empty()) << "logind did not refuse";
    awake.release();
    EXPECT_TRUE(standIns.services().waitForRelease(0));
}

// What happens to the hold while logind's answer is on its way decides
// whether the inhibitor it brings is kept; it is never asked for twice.
TEST(KeepAwakeTest, AnAnswerThatComesAfterTheHoldChangedIsKeptOnlyWhenStillHeld)
{
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<KeepAwake>&)> meanwhile;
        bool kept;
    } cases[] = {
        {"let go", [](auto& awake) { awake->release(); }, false},
        {"let go, then held again", [](auto& awake) { awake->release(); awake->hold(); }, true},
        {"paused, then resumed", [](auto& awake) { awake->setPaused(true); awake->setPaused(false); }, true},
        {"its owner gone", [](auto& awake) { awake.reset(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInBus standIns(slowLogind());
        SKIP_WITHOUT_STAND_INS(standIns);
        PowerStandIns& services = standIns.services();
        auto awake = std::make_unique<KeepAwake>();
        awake->hold();
        ASSERT_TRUE(QTest::qWaitFor([&] { return services.inhibitsHeldBack() == 1; }, 10000));
        c.meanwhile(awake);
        services.answerInhibits();

        if (c.kept) {
            ASSERT_TRUE(waitForLock(*awake));
            EXPECT_TRUE(services.inhibitorHeld(0));
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !services.inhibitorHeld(0); }, 10000)) << "still held";
            if (awake) {
                EXPECT_FALSE(awake->locked());
            }
        }
        EXPECT_EQ(services.inhibitorsGiven(), 1);
        EXPECT_TRUE(services.callsOf("ScreenSaver.Inhibit").empty());
    }
}

TEST(KeepAwakeTest, ATestBuildReachesNoBusThatIsNotMarkedAsATestsOwn)
{
    StandInBus standIns;
    SKIP_WITHOUT_STAND_INS(standIns);
    standIns.bus().unmark();
    KeepAwake awake;
    awake.hold();
    EXPECT_FALSE(awake.locked());
    EXPECT_TRUE(standIns.services().calls().empty());
}

} // namespace
