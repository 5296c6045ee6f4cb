#pragma once

#include <string>

// What the tool needs from FFmpeg's log (written with "-loglevel level+info",
// so every line carries its level): the source's duration and the first error.
class FfmpegLog {
public:
    void addLine(const std::string& line);

    // Seconds of the first input; negative while unknown.
    double durationSeconds() const { return m_duration; }
    // The first error or fatal message, without FFmpeg's prefixes; empty if none.
    const std::string& firstError() const { return m_firstError; }

private:
    double m_duration = -1.0;
    std::string m_firstError;
};
