/*
 * Turns output time and total length into a whole percentage, holding back repeats and lines that
 * come too soon.
 */
#include "ProgressReporter.h"

#include <algorithm>

std::optional<int> ProgressReporter::update(long long doneMicroseconds, double totalSeconds, Clock::time_point now)
{
    if (!(totalSeconds > 0.0))
        return std::nullopt;
    const double fraction = static_cast<double>(doneMicroseconds) / (totalSeconds * 1e6);
    // Clamped before the conversion: far past a tiny duration is no int.
    const int percent = static_cast<int>(std::clamp(fraction * 100.0, 0.0, 100.0));
    if (percent == m_lastPercent)
        return std::nullopt;
    // A percentage held back here is not recorded, so a later call can still report it.
    if (m_lastTime && now - *m_lastTime < std::chrono::seconds(1))
        return std::nullopt;
    m_lastPercent = percent;
    m_lastTime = now;
    return percent;
}
