#include "ProgressReporter.h"

#include <algorithm>

std::optional<int> ProgressReporter::update(long long doneMicroseconds, double totalSeconds, Clock::time_point now)
{
    if (totalSeconds <= 0.0)
        return std::nullopt;
    const double fraction = static_cast<double>(doneMicroseconds) / (totalSeconds * 1e6);
    const int percent = std::clamp(static_cast<int>(fraction * 100.0), 0, 100);
    if (percent == m_lastPercent)
        return std::nullopt;
    if (m_lastTime && now - *m_lastTime < std::chrono::seconds(1))
        return std::nullopt;
    m_lastPercent = percent;
    m_lastTime = now;
    return percent;
}
