#include "FfmpegLog.h"

#include <cmath>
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

// The name FFmpeg gives the part that spoke: "mp3" of "[mp3 @ 0x55...] ...".
std::string componentOf(const std::string& line)
{
    if (line.empty() || line[0] != '[')
        return std::string();
    const std::size_t at = line.find(" @ ");
    const std::size_t end = line.find(']');
    if (at == std::string::npos || end == std::string::npos || at > end)
        return std::string();
    return line.substr(1, at - 1);
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Enough for every cause the tool tells apart; a run that fails writes few.
const std::size_t maxErrorsKept = 32;

} // namespace

void FfmpegLog::addLine(const std::string& line)
{
    std::string message;
    if (messageAt(line, "info", message)) {
        readInputDescription(message);
        if (m_duration >= 0.0)
            return;
        const std::size_t at = message.find("Duration: ");
        int hours = 0, minutes = 0;
        double seconds = 0.0;
        if (at == std::string::npos
            || std::sscanf(message.c_str() + at, "Duration: %d:%d:%lf", &hours, &minutes, &seconds) != 3)
            return;
        // "nan" and "inf" read as numbers too; they are no duration.
        const double duration = hours * 3600.0 + minutes * 60.0 + seconds;
        if (std::isfinite(duration) && duration >= 0.0)
            m_duration = duration;
        return;
    }
    std::string* slot = nullptr;
    if (messageAt(line, "fatal", message) || messageAt(line, "panic", message))
        slot = &m_firstFatal;
    else if (messageAt(line, "error", message))
        slot = &m_firstError;
    if (!slot)
        return;
    message = trimmed(message).substr(0, 300);
    if (m_errors.size() < maxErrorsKept)
        m_errors.push_back({componentOf(line), message});
    if (slot->empty())
        *slot = message;
}

// The source's description: "Input #0, avi, from '...':" and its
// "Stream #0:1: Video: ..." lines, up to the output's or the stream mapping.
void FfmpegLog::readInputDescription(const std::string& message)
{
    const std::string text = trimmed(message);
    if (startsWith(text, "Input #0,")) {
        m_inputOpened = true;
        m_inInput = true;
        return;
    }
    if (startsWith(text, "Output #") || startsWith(text, "Stream mapping:") || startsWith(text, "Input #")) {
        m_inInput = false;
        return;
    }
    if (!m_inInput || !startsWith(text, "Stream #0:"))
        return;
    if (text.find(": Audio: ") != std::string::npos)
        ++m_inputAudio;
    else if (text.find(": Video: ") != std::string::npos && text.find("(attached pic)") == std::string::npos)
        ++m_inputVideo;
}

bool FfmpegLog::hasErrorFrom(const std::string& component) const
{
    for (const Error& error : m_errors) {
        if (!component.empty() && error.component == component)
            return true;
    }
    return false;
}

bool FfmpegLog::hasErrorAbout(const std::string& url) const
{
    for (const Error& error : m_errors) {
        if (!url.empty() && startsWith(error.message, url + ": "))
            return true;
    }
    return false;
}

bool FfmpegLog::hasErrorMentioning(const std::string& url) const
{
    for (const Error& error : m_errors) {
        if (!url.empty() && error.message.find(url) != std::string::npos)
            return true;
    }
    return false;
}
