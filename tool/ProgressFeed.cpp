/*
 * Keeps the last non-negative out_time_us figure; a value without digits, such as N/A, leaves the
 * earlier one standing.
 */
#include "ProgressFeed.h"

#include <cstdlib>

void ProgressFeed::addLine(const std::string& line)
{
    static const std::string key = "out_time_us=";
    if (line.compare(0, key.size(), key) != 0)
        return;
    char* end = nullptr;
    const long long value = std::strtoll(line.c_str() + key.size(), &end, 10);
    if (end != line.c_str() + key.size() && value >= 0)
        m_outputMicroseconds = value;
}
