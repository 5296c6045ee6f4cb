#pragma once

#include <string>

// Reads FFmpeg's "-progress" output (key=value lines): how far the output is.
class ProgressFeed {
public:
    void addLine(const std::string& line);

    // Microseconds of output written so far.
    long long outputMicroseconds() const { return m_outputMicroseconds; }

private:
    long long m_outputMicroseconds = 0;
};
