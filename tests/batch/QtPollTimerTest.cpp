// The window's timer lent to the converter: ticks and the output watch.
#include "batch/QtPollTimer.h"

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

// The watch is on what the tool's run makes ready. POSIX: the read end of a
// non-blocking pipe, drained at each wake-up. Windows: the tool's process,
// which stays signalled once it has ended; a manual-reset event stands in.
class OutputWatch : public ::testing::Test {
protected:
    OutputWatch()
    {
#ifndef _WIN32
        EXPECT_EQ(::pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
#endif
        pollTimer.setInterval(300);
    }
    ~OutputWatch() override
    {
        pollTimer.watchOutput(-1, {});
#ifdef _WIN32
        ::CloseHandle(ended);
#else
        ::close(fds[0]);
        if (fds[1] >= 0)
            ::close(fds[1]);
#endif
    }

#ifdef _WIN32
    void watch()
    {
        pollTimer.watchOutput(reinterpret_cast<std::intptr_t>(ended), [this] { ++wakeUps; });
    }
    void makeReady() { ASSERT_TRUE(::SetEvent(ended)); }

    HANDLE ended = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
#else
    void watch()
    {
        pollTimer.watchOutput(fds[0], [this] {
            ++wakeUps;
            char buffer[64];
            while (::read(fds[0], buffer, sizeof buffer) > 0) {
            }
        });
    }
    void makeReady() { ASSERT_EQ(::write(fds[1], "x", 1), 1); }

    int fds[2] = {-1, -1};
#endif
    QTimer timer;
    QtPollTimer pollTimer{timer};
    int wakeUps = 0;
};

void idle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

#ifdef _WIN32
TEST_F(OutputWatch, AnEndedProcessWakesTheWatchWithoutATickThenOncePerTick)
{
    watch();
    makeReady();
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps == 1; }));
    EXPECT_FALSE(timer.isActive());
    // Still signalled: the watch rests until the next tick has read on.
    idle();
    EXPECT_EQ(wakeUps, 1);
    pollTimer.tick();
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps == 2; }));
}
#else
TEST_F(OutputWatch, OutputWakesTheWatchWithoutATick)
{
    watch();
    makeReady();
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps == 1; }));
    EXPECT_FALSE(timer.isActive());
    // The end of the output wakes it too.
    ::close(fds[1]);
    fds[1] = -1;
    EXPECT_TRUE(processEventsUntil([&] { return wakeUps >= 2; }));
}
#endif

TEST_F(OutputWatch, AHeldTimerHoldsTheWatchUntilItsNextTick)
{
    int ticks = 0;
    pollTimer.setTickHandler([&] { ++ticks; });
    pollTimer.setEnabled(true);
    timer.blockSignals(true);
    watch();
    makeReady();
    // Held: at most the first activation arrives and pauses the watch.
    idle();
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
    makeReady();
    idle();
    EXPECT_EQ(wakeUps, 0);
}

#ifndef _WIN32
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
    makeReady();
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
