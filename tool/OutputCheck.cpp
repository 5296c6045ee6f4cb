#include "OutputCheck.h"

#include "FfmpegRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The value after an option in FFmpeg's argument list, as a positive number;
// 0 when absent or not a plain number.
int numberAfter(const std::vector<std::string>& options, const char* option)
{
    const auto at = std::find(options.begin(), options.end(), option);
    if (at == options.end() || at + 1 == options.end())
        return 0;
    char* end = nullptr;
    const long value = std::strtol(at[1].c_str(), &end, 10);
    return *end == '\0' && value > 0 && value < 10'000'000 ? static_cast<int>(value) : 0;
}

// Seconds of one picture at the "-r" rate ("25", "30000/1001"); 0 without one.
double frameSecondsOf(const std::vector<std::string>& options)
{
    const auto at = std::find(options.begin(), options.end(), "-r");
    if (at == options.end() || at + 1 == options.end())
        return 0.0;
    double numerator = 0.0, denominator = 1.0;
    const int read = std::sscanf(at[1].c_str(), "%lf/%lf", &numerator, &denominator);
    if (read < 1 || numerator <= 0.0 || denominator <= 0.0)
        return 0.0;
    return denominator / numerator;
}

std::string channelWords(int channels)
{
    return std::to_string(channels) + (channels == 1 ? " channel" : " channels");
}

} // namespace

ExpectedOutput expectedOutput(const OutputPlan& plan, const FfmpegLog& conversion, long long convertedMicroseconds)
{
    ExpectedOutput expected;
    if (plan.containerKnown) {
        expected.video = plan.video && conversion.inputVideoStreams() > 0;
        expected.audio = plan.audio && conversion.inputAudioStreams() > 0;
    } else {
        // FFmpeg chose the streams: those it set up to write.
        expected.video = conversion.outputVideoStreams() > 0;
        expected.audio = conversion.outputAudioStreams() > 0;
    }
    if (expected.video)
        expected.frameSeconds = frameSecondsOf(plan.options);
    const WrittenLength written = writtenLength(conversion, convertedMicroseconds, frameSecondsOf(plan.options));
    expected.seconds = written.shortest;
    expected.longestSeconds = written.longest;
    if (expected.audio) {
        expected.sampleRate = numberAfter(plan.options, "-ar");
        if (expected.sampleRate == 0)
            expected.sampleRate = conversion.outputSampleRate();
        expected.channels = numberAfter(plan.options, "-ac");
        if (expected.channels == 0)
            expected.channels = conversion.outputChannels();
    }
    return expected;
}

WrittenLength writtenLength(const FfmpegLog& conversion, long long convertedMicroseconds, double frameSeconds)
{
    const double reached = convertedMicroseconds > 0 ? static_cast<double>(convertedMicroseconds) / 1e6 : -1.0;
    // The sound from its own start: many formats keep no time for where it
    // began (MP3, WAV; AVI plays it from the start of the picture).
    double shortest = conversion.outputAudioStreams() > 0 ? conversion.writtenSoundSeconds() : -1.0;
    if (conversion.outputVideoStreams() > 0) {
        // At a fixed rate the pictures last at least a frame each; a format
        // may keep gaps between them (AVI from a variable rate source).
        // Without a fixed rate only the output's times tell.
        const double pictures = frameSeconds > 0.0 && conversion.writtenPictures() >= 0
            ? static_cast<double>(conversion.writtenPictures()) * frameSeconds
            : reached;
        shortest = std::max(shortest, pictures);
    }
    if (shortest <= 0.0)
        shortest = reached;
    // How far the output went: a sound that starts late ends there where a
    // format keeps its start (MP4, MKV).
    return {shortest, std::max(shortest, reached)};
}

std::vector<std::string> outputCheckArguments(const std::string& url, bool thorough)
{
    std::vector<std::string> args = {
        "-nostdin", "-hide_banner", "-nostats", "-loglevel", "level+info", "-progress", kProgressTarget,
    };
    const std::vector<std::string> gate = heldGate();
    args.insert(args.end(), gate.begin(), gate.end());
    args.insert(args.end(), {"-i", url, "-map", "0"});
    // Copying to the null format reads every packet and decodes nothing.
    if (!thorough)
        args.insert(args.end(), {"-c", "copy"});
    args.insert(args.end(), {"-f", "null", "-"});
    return args;
}

// The last sound packet may run on for a whole frame of the codec: ALAC's
// 4096 samples are 0.74 s at 5512 Hz (0.44 s measured at 8000 Hz).
double durationTolerance(double expectedSeconds)
{
    return std::max(0.8, expectedSeconds * 0.01);
}

double heldSeconds(const FfmpegLog& readBack, long long readMicroseconds)
{
    return readMicroseconds > 0 ? static_cast<double>(readMicroseconds) / 1e6 : readBack.durationSeconds();
}

std::string outputCheckFailure(const ExpectedOutput& expected, const FfmpegLog& readBack, double held)
{
    if (expected.video && readBack.inputVideoStreams() == 0)
        return expected.audio && readBack.inputAudioStreams() == 0 ? "the output has no sound or video"
                                                                    : "the output has no video";
    if (expected.audio && readBack.inputAudioStreams() == 0)
        return "the output has no sound";
    // A picture file holds one picture, however long the source.
    const std::string& format = readBack.inputFormat();
    const bool picture = format == "image2" || (format.size() > 5 && format.compare(format.size() - 5, 5, "_pipe") == 0);
    if (expected.seconds >= 0.0 && held >= 0.0 && !picture) {
        // Anywhere from the streams' own lengths to how far the output went.
        const double longest = std::max(expected.seconds, expected.longestSeconds);
        const double measure = held < expected.seconds ? expected.seconds : held > longest ? longest : held;
        if (std::fabs(held - measure) > durationTolerance(measure) + expected.frameSeconds)
            return "the output holds " + formatDuration(held, true) + " of "
                + formatDuration(measure, measure < 60.0);
    }
    if (expected.audio && expected.sampleRate > 0 && readBack.inputSampleRate() > 0
        && readBack.inputSampleRate() != expected.sampleRate)
        return "the output's sound plays at " + std::to_string(readBack.inputSampleRate()) + " Hz instead of "
            + std::to_string(expected.sampleRate) + " Hz";
    if (expected.audio && expected.channels > 0 && readBack.inputChannels() > 0
        && readBack.inputChannels() != expected.channels)
        return "the output's sound has " + channelWords(readBack.inputChannels()) + " instead of "
            + channelWords(expected.channels);
    return std::string();
}

std::string formatDuration(double seconds, bool precise)
{
    const long long hundredths = std::llround(std::max(0.0, seconds) * (precise ? 100.0 : 1.0));
    const long long whole = precise ? hundredths / 100 : hundredths;
    char text[48];
    const long long hours = whole / 3600, minutes = whole / 60 % 60, rest = whole % 60;
    int length = hours > 0 ? std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest)
                           : std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    if (precise)
        std::snprintf(text + length, sizeof text - length, ".%02lld", hundredths % 100);
    return text;
}
