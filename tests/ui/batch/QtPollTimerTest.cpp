// The window's timer lent to the converter: ticks and the output watch.
#include "ui/batch/QtPollTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return done();
}

#ifdef _WIN32
// On Windows the watch is on the tool's process, which stays signalled once
// it has ended; a manual-reset event stands in for it.
class ProcessWatch : public ::testing::Test {
protected:
    ProcessWatch() { pollTimer.setInterval(300); }
    ~ProcessWatch() override
    {
        pollTimer.watchOutput(-1, {});
        ::CloseHandle(ended);
    }

    void watch()
    {
        pollTimer.watchOutput(reinterpret_cast<std::intptr_t>(ended), [this] { ++wakeUps; });
    }
    void end() { ASSERT_TRUE(::SetEvent(ended)); }
    void idle()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
    }

    HANDLE ended = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    QTimer timer;
    QtPollTimer pollTimer{timer};
    int wakeUps = 0;
};

TEST_F(ProcessWatch, AnEndedProcessWakesTheWatchWithoutATickThenOncePerTick)
{
    watch();
    end();
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps == 1; }));
    EXPECT_FALSE(timer.isActive());
    // Still signalled: the watch rests until the next tick has read on.
    idle();
    EXPECT_EQ(wakeUps, 1);
    pollTimer.tick();
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps == 2; }));
}

TEST_F(ProcessWatch, AHeldTimerHoldsTheWatchUntilItsNextTick)
{
    int ticks = 0;
    pollTimer.setTickHandler([&] { ++ticks; });
    pollTimer.setEnabled(true);
    timer.blockSignals(true);
    watch();
    end();
    idle();
    EXPECT_EQ(wakeUps, 0);

    pollTimer.tick();
    EXPECT_EQ(ticks, 1);
    timer.blockSignals(false);
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps == 1; }));
}

TEST_F(ProcessWatch, AStoppedWatchCallsNothing)
{
    watch();
    pollTimer.watchOutput(-1, {});
    end();
    idle();
    EXPECT_EQ(wakeUps, 0);
}
#else
// A non-blocking pipe whose read end is watched; each wake-up drains it.
class OutputWatch : public ::testing::Test {
protected:
    OutputWatch()
    {
        EXPECT_EQ(::pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
        pollTimer.setInterval(300);
    }
    ~OutputWatch() override
    {
        pollTimer.watchOutput(-1, {});
        ::close(fds[0]);
        if (fds[1] >= 0)
            ::close(fds[1]);
    }

    void watch()
    {
        pollTimer.watchOutput(fds[0], [this] {
            ++wakeUps;
            char buffer[64];
            while (::read(fds[0], buffer, sizeof buffer) > 0) {
            }
        });
    }
    void write() { ASSERT_EQ(::write(fds[1], "x", 1), 1); }

    int fds[2] = {-1, -1};
    QTimer timer;
    QtPollTimer pollTimer{timer};
    int wakeUps = 0;
};

TEST_F(OutputWatch, OutputWakesTheWatchWithoutATick)
{
    watch();
    write();
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps == 1; }));
    EXPECT_FALSE(timer.isActive());
    // The end of the output wakes it too.
    ::close(fds[1]);
    fds[1] = -1;
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps >= 2; }));
}

TEST_F(OutputWatch, AHeldTimerHoldsTheWatchUntilItsNextTick)
{
    int ticks = 0;
    pollTimer.setTickHandler([&] { ++ticks; });
    pollTimer.setEnabled(true);
    timer.blockSignals(true);
    watch();
    write();
    // Held: at most the first activation arrives and pauses the watch.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_EQ(wakeUps, 0);

    pollTimer.tick();
    EXPECT_EQ(ticks, 1);
    timer.blockSignals(false);
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps == 1; }));
}

TEST_F(OutputWatch, AStoppedWatchCallsNothing)
{
    watch();
    pollTimer.watchOutput(-1, {});
    write();
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_EQ(wakeUps, 0);
}

TEST_F(OutputWatch, TheWatchCanMoveToAnotherHandleFromItsOwnWakeUp)
{
    // A run that ends inside the wake-up starts the next one there.
    int second[2];
    ASSERT_EQ(::pipe2(second, O_CLOEXEC | O_NONBLOCK), 0);
    int secondWakeUps = 0;
    pollTimer.watchOutput(fds[0], [&] {
        ++wakeUps;
        pollTimer.watchOutput(second[0], [&] {
            ++secondWakeUps;
            char buffer[8];
            while (::read(second[0], buffer, sizeof buffer) > 0) {
            }
        });
    });
    write();
    ASSERT_TRUE(processEventsUntil([&] { return wakeUps == 1; }));
    ASSERT_EQ(::write(second[1], "y", 1), 1);
    EXPECT_TRUE(processEventsUntil([&] { return secondWakeUps == 1; }));
    EXPECT_EQ(wakeUps, 1); // the first pipe still holds its byte, unwatched
    pollTimer.watchOutput(-1, {});
    ::close(second[0]);
    ::close(second[1]);
}
#endif

} // namespace
