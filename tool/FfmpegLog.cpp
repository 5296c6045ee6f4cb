#include "FfmpegLog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// A line as FFmpeg starts it: "[level] message" or "[part @ 0x...] [level]
// message". Anything else continues a message of several lines (a tag with
// a line break in it) and is none of FFmpeg's own.
struct LogLine {
    std::string component;
    std::string level;
    std::string message;
};

bool parseLine(const std::string& line, LogLine& parsed)
{
    static const char* const levels[] = {"quiet", "panic", "fatal", "error", "warning", "info", "verbose", "debug", "trace"};
    if (line.empty() || line[0] != '[')
        return false;
    std::size_t close = line.find("] ");
    if (close == std::string::npos)
        return false;
    std::string first = line.substr(1, close - 1);
    std::size_t rest = close + 2;
    const std::size_t at = first.find(" @ ");
    if (at != std::string::npos) {
        parsed.component = first.substr(0, at);
        if (rest >= line.size() || line[rest] != '[')
            return false;
        close = line.find("] ", rest);
        if (close == std::string::npos)
            return false;
        first = line.substr(rest + 1, close - rest - 1);
        rest = close + 2;
    } else {
        parsed.component.clear();
    }
    if (std::find(std::begin(levels), std::end(levels), first) == std::end(levels))
        return false;
    parsed.level = first;
    parsed.message = line.substr(rest);
    return true;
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

// The number at the start of text; -1 when there is none.
long long leadingNumber(const std::string& text, std::size_t at = 0)
{
    if (at >= text.size() || text[at] < '0' || text[at] > '9')
        return -1;
    return std::strtoll(text.c_str() + at, nullptr, 10);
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

// The codec named after "Audio: " or "Video: ": up to its details.
std::string codecAfter(const std::string& text, std::size_t at)
{
    const std::size_t end = text.find_first_of(" ,", at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The picture's size and rate in "Video: mpeg4 (...), yuv420p, 320x240 [SAR
// 1:1 DAR 4:3], 200 kb/s, 25 fps, 25 tbr": the first part of the list that is
// WxH, and the number before " fps" (else " tbr"). Zero where not found.
void readPicture(const std::string& text, std::size_t from, int& width, int& height, double& rate)
{
    for (std::size_t at = text.find(", ", from); at != std::string::npos; at = text.find(", ", at + 2)) {
        const char* start = text.c_str() + at + 2;
        char* end = nullptr;
        const long w = std::strtol(start, &end, 10);
        if (end == start || *end != 'x' || w <= 0)
            continue;
        const char* second = end + 1;
        const long h = std::strtol(second, &end, 10);
        if (end == second || h <= 0 || (*end != '\0' && *end != ' ' && *end != ','))
            continue;
        width = int(w);
        height = int(h);
        break;
    }
    for (const char* unit : {" fps", " tbr"}) {
        const std::size_t at = text.find(unit, from);
        if (at == std::string::npos)
            continue;
        std::size_t start = at;
        while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.'
                             || text[start - 1] == 'k'))
            --start;
        std::string figure = text.substr(start, at - start);
        double factor = 1.0;
        if (!figure.empty() && figure.back() == 'k') {
            figure.pop_back();
            factor = 1000.0;
        }
        const double value = std::strtod(figure.c_str(), nullptr) * factor;
        if (value > 0) {
            rate = value;
            return;
        }
    }
}

// The number just before the words in "...; 410 frames decoded (419840
// samples)": -1 when there is none.
long long countBefore(const std::string& text, const std::string& words)
{
    const std::size_t at = text.find(words);
    if (at == std::string::npos || at == 0)
        return -1;
    std::size_t start = at;
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
        --start;
    return start == at ? -1 : std::strtoll(text.c_str() + start, nullptr, 10);
}

// Enough for every cause the tool tells apart; a run that fails writes few.
const std::size_t maxErrorsKept = 32;

} // namespace

FfmpegLog::FfmpegLog(int input)
    : m_inputPrefix("Input #" + std::to_string(input) + ", ")
    , m_streamPrefix("Stream #" + std::to_string(input) + ":")
    , m_inputNumber(std::to_string(input))
{
}

void FfmpegLog::addLine(const std::string& line)
{
    LogLine parsed;
    if (!parseLine(line, parsed))
        return;
    if (parsed.level == "info" && parsed.component.empty()) {
        readDescriptions(parsed.message);
        return;
    }
    if (parsed.level == "verbose" && parsed.component.empty()) {
        readClosingAccount(parsed.message);
        readEmptyStreamChoice(parsed.message);
        return;
    }
    if (parsed.level == "warning" && !parsed.component.empty()
        && parsed.message == "Estimating duration from bitrate, this may be inaccurate") {
        m_durationEstimated = true;
        return;
    }
    std::string* slot = nullptr;
    if (parsed.level == "fatal" || parsed.level == "panic")
        slot = &m_firstFatal;
    else if (parsed.level == "error")
        slot = &m_firstError;
    if (!slot)
        return;
    const std::string message = trimmed(parsed.message).substr(0, 300);
    if (m_errors.size() < maxErrorsKept)
        m_errors.push_back({parsed.component, message});
    if (slot->empty())
        *slot = message;
}

// The file descriptions: "Input #0, avi, from '...':" or "Output #0, ..."
// with their "  Duration: ..." and "  Stream #0:1: Video: ..." lines, up to
// the next description or the stream mapping. Tags sit deeper ("    title
// : ...") and are never read.
void FfmpegLog::readDescriptions(const std::string& message)
{
    if (startsWith(message, "Input #") || startsWith(message, "Output #") || startsWith(message, "Stream mapping:")) {
        m_describing = Describing::Nothing;
        m_metadataDepth = std::string::npos;
        if (startsWith(message, m_inputPrefix) && !m_inputOpened) {
            m_inputOpened = true;
            const std::size_t start = m_inputPrefix.size();
            const std::size_t from = message.find(", from ");
            m_inputFormat = trimmed(message.substr(start, from == std::string::npos ? std::string::npos : from - start));
            m_describing = Describing::Input;
        } else if (startsWith(message, "Output #0, ") && !m_outputOpened) {
            m_outputOpened = true;
            const std::size_t start = std::string("Output #0, ").size();
            const std::size_t to = message.find(", to ");
            m_outputFormat = trimmed(message.substr(start, to == std::string::npos ? std::string::npos : to - start));
            m_describing = Describing::Output;
        }
        return;
    }
    // Tags sit deeper than their "Metadata:" line; a line as deep or less
    // ends them.
    const std::size_t depth = message.find_first_not_of(' ');
    // FFmpeg 4 lists streams as deep as the file's tags: a stream line at
    // the depth the input's streams had ends the file's tags there.
    const bool streamLine = depth != std::string::npos && depth == m_streamDepth
        && message.compare(depth, 8, "Stream #") == 0;
    if (m_metadataDepth != std::string::npos) {
        if (depth != std::string::npos && depth > m_metadataDepth && !streamLine)
            return;
        m_metadataDepth = std::string::npos;
    }
    if (m_describing != Describing::Nothing && depth != std::string::npos
        && message.compare(depth, std::string::npos, "Metadata:") == 0) {
        m_metadataDepth = depth;
        return;
    }
    if (m_describing == Describing::Input && startsWith(message, "  Duration: ")) {
        ++m_durationLines;
        int hours = 0, minutes = 0;
        double seconds = 0.0;
        if (std::sscanf(message.c_str(), "  Duration: %d:%d:%lf", &hours, &minutes, &seconds) != 3)
            return;
        // "nan" and "inf" read as numbers too; they are no duration.
        const double duration = hours * 3600.0 + minutes * 60.0 + seconds;
        m_duration = std::isfinite(duration) && duration >= 0.0 ? duration : -1.0;
        return;
    }
    // Streams sit two deep (FFmpeg 5), four deep in FFmpeg 4, where the
    // Windows tool's runs. An output's streams are numbered after the output.
    // An input's streams follow its duration; its tags come before it.
    if (m_describing == Describing::Nothing || (m_describing == Describing::Input && m_durationLines == 0))
        return;
    const std::string& prefix = m_describing == Describing::Input ? m_streamPrefix : std::string("Stream #0:");
    Streams& streams = m_describing == Describing::Input ? m_input : m_output;
    for (const std::size_t indent : {std::size_t(2), std::size_t(4)}) {
        // Once the input showed FFmpeg's depth, only that one.
        if (m_streamDepth != std::string::npos && indent != m_streamDepth)
            continue;
        if (depth == indent && message.compare(indent, prefix.size(), prefix) == 0) {
            if (m_describing == Describing::Input)
                m_streamDepth = indent;
            readStream(message.substr(indent + prefix.size()), streams);
            return;
        }
    }
}

// "1[0x101](eng): Audio: mp2, 44100 Hz, mono, fltp": a stream number seen
// before is no description of FFmpeg's.
void FfmpegLog::readStream(const std::string& text, Streams& streams)
{
    const long long number = leadingNumber(text);
    if (number < 0 || number > 100000
        || std::find(streams.seen.begin(), streams.seen.end(), int(number)) != streams.seen.end())
        return;
    streams.seen.push_back(int(number));
    const std::size_t audio = text.find(": Audio: ");
    const std::size_t video = text.find(": Video: ");
    if (audio != std::string::npos && (video == std::string::npos || audio < video)) {
        if (streams.audio++ == 0) {
            readSound(text, streams.sampleRate, streams.channels);
            streams.audioIndex = int(number);
            streams.audioCodec = codecAfter(text, audio + 9);
        }
    } else if (video != std::string::npos && text.find("(attached pic)") == std::string::npos) {
        if (streams.video++ == 0) {
            streams.videoCodec = codecAfter(text, video + 9);
            readPicture(text, video + 9, streams.width, streams.height, streams.frameRate);
            streams.videoIndex = int(number);
        }
    }
}

// FFmpeg's account at the end of a run (verbose level): "  Output stream
// #0:0 (audio): 365 frames encoded (419840 samples); 366 packets muxed ...",
// "  Input stream #0:1 (audio): 411 packets read (71334 bytes); 410 frames
// decoded (419840 samples); ".
void FfmpegLog::readClosingAccount(const std::string& message)
{
    static const std::string output = "  Output stream #0:";
    const std::string input = "  Input s" + m_streamPrefix.substr(1); // "  Input stream #0:"
    if (startsWith(message, output)) {
        const long long number = leadingNumber(message, output.size());
        if (number < 0)
            return;
        if (number == m_output.audioIndex && m_soundSamples < 0)
            m_soundSamples = countBefore(message, " samples)");
        else if (number == m_output.videoIndex && m_pictures < 0)
            m_pictures = countBefore(message, " frames encoded");
    } else if (startsWith(message, input) && m_input.audioIndex >= 0
               && leadingNumber(message, input.size()) == m_input.audioIndex && m_soundPacketsRead < 0) {
        m_soundPacketsRead = countBefore(message, " packets read");
        m_soundFramesDecoded = countBefore(message, " frames decoded");
    }
}

// "Stream map '0:V:0?' matches no streams; ignoring.": the input has no
// picture but those attached to the sound ("V" leaves them out), which is
// FFmpeg's own word where its description does not mark them (FFmpeg 4).
// Only a choice of every such picture or the first says there is none.
void FfmpegLog::readEmptyStreamChoice(const std::string& message)
{
    static const std::string after = "' matches no streams; ignoring.";
    for (const char* choice : {":V", ":V?", ":V:0", ":V:0?"}) {
        if (message == "Stream map '" + m_inputNumber + choice + after) {
            m_onlyAttachedPictures = true;
            return;
        }
    }
}

double FfmpegLog::writtenSoundSeconds() const
{
    if (m_soundSamples < 0 || m_output.sampleRate <= 0)
        return -1.0;
    return static_cast<double>(m_soundSamples) / m_output.sampleRate;
}

double FfmpegLog::undecodedSoundShare() const
{
    if (m_soundPacketsRead <= 0 || m_soundFramesDecoded < 0)
        return -1.0;
    return std::max(0.0, static_cast<double>(m_soundPacketsRead - m_soundFramesDecoded) / m_soundPacketsRead);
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
