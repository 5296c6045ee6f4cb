// The countdown after a batch: sixty seconds on a clock the test steps, then
// the request to the stand-in logind; or Cancel, and nothing is asked.
#include "ManualCountdownClock.h"
#include "StandInBus.h"

#include "ui/power/PowerCountdown.h"
#include "ui/power/SystemPower.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// standIns is declared first: the environment points at the private bus before power is
// constructed, and until after power is destroyed. The tests keep their own reference to the
// clock's state, so they can step and inspect a clock that the dialog owns.
class PowerCountdownTest : public ::testing::Test {
protected:
    std::unique_ptr<PowerCountdown> countdown(PowerAction action)
    {
        return std::make_unique<PowerCountdown>(action, power, std::make_unique<ManualCountdownClock>(clock));
    }

    StandInBus standIns;
    SystemPower power;
    std::shared_ptr<ManualCountdownClock::State> clock = std::make_shared<ManualCountdownClock::State>();
};

TEST_F(PowerCountdownTest, AfterSixtySecondsTheSystemIsAsked)
{
    SKIP_WITHOUT_STAND_INS(standIns);
    struct Case {
        PowerAction action;
        const char* method;
        const char* word;
    };
    // Both cases share one record, which is not cleared between them. The checks therefore count
    // by method: the second round still has the first round's Suspend in the record.
    for (const Case& c : {Case{PowerAction::Sleep, "Suspend", "sleep"}, Case{PowerAction::ShutDown, "PowerOff", "shut down"}}) {
        SCOPED_TRACE(c.method);
        auto dialog = countdown(c.action);
        QSignalSpy requested(dialog.get(), &PowerCountdown::requested);
        dialog->start();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->message()->text(), QStringLiteral("The computer will %1 in 60 seconds.").arg(c.word));

        // One step fewer than kSeconds: from 60 seconds, 59 steps leave 1.
        for (int second = 1; second < PowerCountdown::kSeconds; ++second)
            ASSERT_TRUE(ManualCountdownClock::step(*clock));
        EXPECT_EQ(dialog->message()->text(), QStringLiteral("The computer will %1 in 1 second.").arg(c.word));
        // Without settling first, a request sent too early could still be on its way and the empty
        // list would prove nothing.
        standIns.settle();
        EXPECT_TRUE(standIns.services().callsOf(c.method).empty()) << "asked before the time ran out";

        // The last step takes the count to zero, which must send the request, hide the dialog and
        // stop the clock.
        ASSERT_TRUE(ManualCountdownClock::step(*clock));
        standIns.settle();
        const auto asked = standIns.services().callsOf(c.method);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].args, QVariantList{true});
        EXPECT_EQ(requested.count(), 1);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(clock->running);
    }
}

TEST_F(PowerCountdownTest, CancelAsksNothing)
{
    SKIP_WITHOUT_STAND_INS(standIns);
    auto dialog = countdown(PowerAction::ShutDown);
    QSignalSpy cancelled(dialog.get(), &PowerCountdown::cancelled);
    dialog->start();
    for (int second = 0; second < 30; ++second)
        ASSERT_TRUE(ManualCountdownClock::step(*clock));
    EXPECT_EQ(dialog->secondsLeft(), 30);

    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(ManualCountdownClock::step(*clock)) << "the clock still runs";
    // A second that was already on its way when Cancel was pressed changes nothing.
    clock->running = true;
    // A full count, although only 30 seconds were left: a countdown that still listened would
    // reach zero and ask.
    for (int second = 0; second < PowerCountdown::kSeconds; ++second)
        ManualCountdownClock::step(*clock);
    standIns.settle();
    // Looks at the calls of every method, not just PowerOff.
    EXPECT_TRUE(standIns.services().calls().empty());
}

} // namespace
