// Keeping the computer awake against stand-in services on a private bus:
// logind's inhibitor, taken and given back; the screen saver where there is
// no logind; and a test build that never reaches a bus not marked as ours.
#include "StandInBus.h"

#include "ui/power/KeepAwake.h"

#include <gtest/gtest.h>

namespace {

TEST(KeepAwakeTest, HoldsLogindsSleepIdleInhibitorUntilReleased)
{
    StandInBus standIns;
    SKIP_WITHOUT_STAND_INS(standIns);
    KeepAwake awake;
    awake.hold();
    awake.hold(); // held once, however often asked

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
    awake.setPaused(true);
    EXPECT_TRUE(standIns.services().waitForRelease(0));
    EXPECT_TRUE(awake.wanted());

    awake.setPaused(false);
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
    const auto inhibits = standIns.services().callsOf("ScreenSaver.Inhibit");
    ASSERT_EQ(inhibits.size(), 1u);
    EXPECT_EQ(inhibits[0].args.at(0).toString(), "Reelshift");
    EXPECT_TRUE(awake.locked());

    awake.release();
    const auto uninhibits = standIns.services().callsOf("ScreenSaver.UnInhibit");
    ASSERT_EQ(uninhibits.size(), 1u);
    EXPECT_EQ(uninhibits[0].args.at(0).toUInt(), 4001u); // the cookie the stand-in gave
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
