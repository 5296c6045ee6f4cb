/*
 * Condenses lists of measurements into single figures; an empty list gives 0.
 */
#pragma once

#include <algorithm>
#include <vector>

// Nearest-rank percentile (0..100) of the values; 0 for none.
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Adding just under 1 rounds a fractional rank up: 5 values at 50 give 2.5, so rank 3; 4
    // values give rank 2, the lower middle.
    std::size_t rank = static_cast<std::size_t>(p / 100.0 * values.size() + 0.999999);
    rank = std::clamp<std::size_t>(rank, 1, values.size());
    return values[rank - 1];
}

inline double median(const std::vector<double>& values)
{
    return percentile(values, 50);
}

inline double largest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}
