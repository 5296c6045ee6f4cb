#pragma once

#include "ui/power/CountdownClock.h"

// A countdown clock the test steps by hand, one second a step.
class ManualCountdownClock : public CountdownClock {
public:
    // Outlives the clock the countdown owns: what the test looks at.
    struct State {
        bool running = false;
        std::function<void()> everySecond;
    };

    explicit ManualCountdownClock(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void start(std::function<void()> everySecond) override
    {
        m_state->running = true;
        m_state->everySecond = std::move(everySecond);
    }
    void stop() override { m_state->running = false; }

    // One second passes; false when the clock is stopped.
    static bool step(State& state)
    {
        if (!state.running || !state.everySecond)
            return false;
        auto everySecond = state.everySecond;
        everySecond();
        return true;
    }

private:
    std::shared_ptr<State> m_state;
};
