#pragma once

#include <chrono>
#include <optional>

// Decides when a "progress N" line is due: when the whole percentage changed,
// and never sooner than a second after the previous line, so the converter,
// which drains the pipe slowly, never falls behind.
class ProgressReporter {
public:
    using Clock = std::chrono::steady_clock;

    // The percentage to report now, if any.
    std::optional<int> update(long long doneMicroseconds, double totalSeconds, Clock::time_point now);

private:
    int m_lastPercent = -1;
    std::optional<Clock::time_point> m_lastTime;
};
