/*
 * Implements the countdown's clock with a repeating QTimer whose timeout calls the current
 * handler.
 */
#include "CountdownClock.h"

#include <QTimer>

namespace {

class TimerClock : public CountdownClock {
public:
    TimerClock() { m_timer.setInterval(1000); }

    void start(std::function<void()> everySecond) override
    {
        // Without this, a second start would leave the earlier handler running beside the new one.
        QObject::disconnect(&m_timer, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(everySecond));
        m_timer.start();
    }

    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<CountdownClock> CountdownClock::everySecond()
{
    return std::make_unique<TimerClock>();
}
