#pragma once

#include <functional>
#include <memory>

// The countdown's seconds: calls the handler once a second from start until
// stop. Tests give the countdown one they step by hand.
class CountdownClock {
public:
    virtual ~CountdownClock() = default;
    virtual void start(std::function<void()> everySecond) = 0;
    virtual void stop() = 0;

    // The real one, a timer on the event loop.
    static std::unique_ptr<CountdownClock> everySecond();
};
