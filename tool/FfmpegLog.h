#pragma once

#include <string>

// What the tool needs from FFmpeg's log (written with "-loglevel level+info",
// so every line carries its level): the source's duration and the first error.
class FfmpegLog {
public:
    void addLine(const std::string& line);

    // Seconds of the first input; negative while unknown.
    double durationSeconds() const { return m_duration; }
    // Why FFmpeg failed, without its prefixes: the first fatal message, else
    // the first error (later ones mostly restate it); empty if none.
    const std::string& failureReason() const { return m_firstFatal.empty() ? m_firstError : m_firstFatal; }

private:
    double m_duration = -1.0;
    std::string m_firstError;
    std::string m_firstFatal;
};
