// The notification and the requests to sleep or shut down, against
// stand-in services on a private bus.
#include "StandInBus.h"

#include "ui/power/DoneNotifier.h"
#include "ui/power/SystemPower.h"

#include <gtest/gtest.h>

namespace {

TEST(DoneNotifierTest, TheDesktopsNotificationServiceGetsTheTitleAndText)
{
    StandInBus standIns;
    SKIP_WITHOUT_STAND_INS(standIns);
    DoneNotifier notifier(nullptr);
    ASSERT_TRUE(notifier.notify("Converter", "2 converted, 1 failed in 0:42"));
    standIns.settle();

    const auto notes = standIns.services().callsOf("Notify");
    // An ASSERT, because notes[0] is indexed next and an empty list must end the test here.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].args.at(0).toString(), "Converter");  // app_name
    EXPECT_EQ(notes[0].args.at(1).toUInt(), 0u);             // a new notification
    EXPECT_EQ(notes[0].args.at(3).toString(), "Converter");  // summary
    EXPECT_EQ(notes[0].args.at(4).toString(), "2 converted, 1 failed in 0:42");
    EXPECT_EQ(notes[0].args.at(7).toInt(), -1);              // the server's own timeout
}

TEST(SystemPowerTest, SleepAndShutDownAskLogindInteractively)
{
    StandInBus standIns;
    SKIP_WITHOUT_STAND_INS(standIns);
    SystemPower power;
    // None succeeds without a call: the count of two below covers only Sleep and ShutDown.
    EXPECT_TRUE(power.request(PowerAction::None));
    EXPECT_TRUE(power.request(PowerAction::Sleep));
    EXPECT_TRUE(power.request(PowerAction::ShutDown));
    standIns.settle();

    const auto calls = standIns.services().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "Suspend");
    // The argument is logind's interactive flag, which lets it ask the user for authorization
    // instead of refusing outright.
    EXPECT_EQ(calls[0].args, QVariantList{true});
    EXPECT_EQ(calls[1].method, "PowerOff");
    EXPECT_EQ(calls[1].args, QVariantList{true});
}

TEST(SystemPowerTest, NothingIsAskedOfABusThatIsNotMarkedAsATestsOwn)
{
    StandInBus standIns;
    SKIP_WITHOUT_STAND_INS(standIns);
    // The daemon keeps running and the environment still points at it, so the missing mark alone
    // must make both requests below fail.
    standIns.bus().unmark();
    SystemPower power;
    EXPECT_FALSE(power.request(PowerAction::ShutDown));
    DoneNotifier notifier(nullptr);
    EXPECT_FALSE(notifier.notify("Converter", "1 converted in 0:01"));
}

} // namespace
