#include "FfmpegLog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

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

// Channels of a layout as FFmpeg names it: "mono", "5.1(side)", "3 channels"...
int channelsOf(const std::string& layout)
{
    static const std::pair<const char*, int> named[] = {
        {"mono", 1}, {"stereo", 2}, {"downmix", 2}, {"quad", 4}, {"hexagonal", 6}, {"octagonal", 8},
        {"hexadecagonal", 16},
    };
    for (const auto& [name, count] : named) {
        if (startsWith(layout, name))
            return count;
    }
    int count = 0, front = 0, low = 0;
    char dot = 0;
    if (std::sscanf(layout.c_str(), "%d channels", &count) == 1 && layout.find(" channels") != std::string::npos)
        return count;
    if (std::sscanf(layout.c_str(), "%d%c%d", &front, &dot, &low) == 3 && dot == '.')
        return front + low; // "5.1": five and the low-frequency one
    return 0;
}

// Rate and channels of "Stream #0:1: Audio: aac (LC), 44100 Hz, stereo, fltp".
void readSound(const std::string& text, int& sampleRate, int& channels)
{
    const std::size_t hz = text.find(" Hz, ");
    if (hz == std::string::npos)
        return;
    const std::size_t start = text.find_last_of(' ', hz - 1);
    sampleRate = std::atoi(text.c_str() + (start == std::string::npos ? 0 : start + 1));
    const std::size_t layoutStart = hz + 5;
    const std::size_t layoutEnd = text.find(',', layoutStart);
    channels = channelsOf(text.substr(layoutStart, layoutEnd == std::string::npos ? std::string::npos
                                                                                  : layoutEnd - layoutStart));
}

// Enough for every cause the tool tells apart; a run that fails writes few.
const std::size_t maxErrorsKept = 32;

} // namespace

FfmpegLog::FfmpegLog(int input)
    : m_inputPrefix("Input #" + std::to_string(input) + ",")
    , m_streamPrefix("Stream #" + std::to_string(input) + ":")
{
}

void FfmpegLog::addLine(const std::string& line)
{
    std::string message;
    if (messageAt(line, "info", message)) {
        readDescriptions(message);
        if (m_duration >= 0.0 || m_describing != Describing::Input)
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

// The file descriptions: "Input #0, avi, from '...':" or "Output #0, ..."
// and their "Stream #0:1: Video: ..." lines, up to the next description or the
// stream mapping.
void FfmpegLog::readDescriptions(const std::string& message)
{
    const std::string text = trimmed(message);
    if (startsWith(text, "Input #") || startsWith(text, "Output #") || startsWith(text, "Stream mapping:")) {
        m_describing = Describing::Nothing;
        if (startsWith(text, m_inputPrefix)) {
            m_inputOpened = true;
            const std::size_t start = m_inputPrefix.size();
            const std::size_t from = text.find(", from ");
            m_inputFormat = trimmed(text.substr(start, from == std::string::npos ? std::string::npos : from - start));
            m_describing = Describing::Input;
        } else if (startsWith(text, "Output #0,")) {
            m_describing = Describing::Output;
        }
        return;
    }
    // An output's streams are numbered after the output ("Output #0").
    if (m_describing == Describing::Nothing
        || !startsWith(text, m_describing == Describing::Input ? m_streamPrefix : std::string("Stream #0:")))
        return;
    Streams& streams = m_describing == Describing::Input ? m_input : m_output;
    if (text.find(": Audio: ") != std::string::npos) {
        if (streams.audio++ == 0)
            readSound(text, streams.sampleRate, streams.channels);
    } else if (text.find(": Video: ") != std::string::npos && text.find("(attached pic)") == std::string::npos) {
        ++streams.video;
    }
}

bool FfmpegLog::hasErrorFrom(const std::string& component) const
{
    for (const Error& error : m_errors) {
        if (!component.empty() && error.component == component)
            return true;
    }
    return false;
}

bool FfmpegLog::hasErrorNotFrom(const std::string& component) const
{
    for (const Error& error : m_errors) {
        if (error.component != component)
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
