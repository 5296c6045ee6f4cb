#include "FfmpegLog.h"

#include <cstdio>

namespace {

// Returns the text after "[level] " when the line has that level tag.
bool messageAt(const std::string& line, const std::string& level, std::string& message)
{
    const std::string tag = "[" + level + "] ";
    const std::size_t at = line.find(tag);
    if (at == std::string::npos)
        return false;
    message = line.substr(at + tag.size());
    return true;
}

} // namespace

void FfmpegLog::addLine(const std::string& line)
{
    std::string message;
    if (messageAt(line, "info", message)) {
        if (m_duration >= 0.0)
            return;
        const std::size_t at = message.find("Duration: ");
        int hours = 0, minutes = 0;
        double seconds = 0.0;
        if (at != std::string::npos
            && std::sscanf(message.c_str() + at, "Duration: %d:%d:%lf", &hours, &minutes, &seconds) == 3)
            m_duration = hours * 3600.0 + minutes * 60.0 + seconds;
        return;
    }
    std::string* slot = nullptr;
    if (messageAt(line, "fatal", message) || messageAt(line, "panic", message))
        slot = &m_firstFatal;
    else if (messageAt(line, "error", message))
        slot = &m_firstError;
    if (!slot || !slot->empty())
        return;
    while (!message.empty() && (message.back() == ' ' || message.back() == '\t'))
        message.pop_back();
    *slot = message.substr(0, 300);
}
