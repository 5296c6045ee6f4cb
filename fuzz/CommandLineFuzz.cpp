// The converter's command line as the tool splits and reads it: quoting then
// splitting gives back the same arguments, and the two file names the
// converter writes reach the tool's parser whole, never as options.
#include "FuzzCheck.h"

#include "DialectParser.h"
#include "ToolError.h"
#include "engine/CommandLine.h"
#include "platform/CommandLineSplit.h"

namespace {

std::string joinedQuoted(const std::vector<std::string>& arguments, std::size_t from)
{
    std::string line;
    for (std::size_t i = from; i < arguments.size(); ++i) {
        line += ' ';
        line += platform::quoteArgument(arguments[i]);
    }
    return line;
}

// The option values the converter writes unquoted: a blank splits one into
// nothing or two words by design, so only values without one are followed.
struct Value {
    std::string ConverterSettings::*setting;
    std::string DialectOptions::*option;
};

const Value kValues[] = {
    {&ConverterSettings::VideoBitrate, &DialectOptions::videoBitrate},
    {&ConverterSettings::VideoFrameRate, &DialectOptions::frameRate},
    {&ConverterSettings::VideoSize, &DialectOptions::size},
    {&ConverterSettings::VideoCodec, &DialectOptions::videoCodec},
    {&ConverterSettings::VideoFourCCTag, &DialectOptions::videoTag},
    {&ConverterSettings::VideoAspectRatio, &DialectOptions::aspect},
    {&ConverterSettings::VideoBitrateTolerance, &DialectOptions::bitrateTolerance},
    {&ConverterSettings::ForceFormat, &DialectOptions::format},
    {&ConverterSettings::TargetFormat, &DialectOptions::target},
    {&ConverterSettings::RateControlBuffer, &DialectOptions::bufferSize},
    {&ConverterSettings::GroupOfPictureSize, &DialectOptions::gopSize},
    {&ConverterSettings::VideoQuantiserScale, &DialectOptions::quantiser},
    {&ConverterSettings::MaxVideoBitrate, &DialectOptions::maxRate},
    {&ConverterSettings::AudioCodec, &DialectOptions::audioCodec},
    {&ConverterSettings::AudioFourCCTag, &DialectOptions::audioTag},
    {&ConverterSettings::AudioBitrate, &DialectOptions::audioBitrate},
    {&ConverterSettings::AudioSamples, &DialectOptions::sampleRate},
    {&ConverterSettings::AudioChannels, &DialectOptions::channels},
};

void checkConverterLine(const std::vector<std::string>& parts)
{
    if (parts.size() < 3)
        return;
    // Every file the converter names is a full path.
    ConverterSettings settings;
    settings.SourceFile = "/" + parts[0];
    settings.DestFile = "/" + parts[1];
    const std::string& flags = parts[2];
    settings.DeInterlace = !flags.empty() && (flags[0] & 1);
    settings.SameQuality = !flags.empty() && (flags[0] & 2);
    const bool overwrite = !flags.empty() && (flags[0] & 4);
    const std::string tool = !flags.empty() && (flags[0] & 8) ? "/opt/Video Converter/avcodec.dll" : "/opt/avcodec.dll";
    for (std::size_t i = 0; i < std::size(kValues) && 3 + i < parts.size(); ++i) {
        const std::string& value = parts[3 + i];
        if (value.find_first_of(" \t") != std::string::npos || isDialectOptionName(value))
            return;
        settings.*(kValues[i].setting) = value;
    }

    const std::vector<std::string> arguments =
        platform::splitProgramCommandLine(BuildCommandLine(tool, settings, overwrite));
    FUZZ_CHECK(!arguments.empty() && arguments[0] == tool);
    DialectOptions options;
    try {
        options = parseDialect(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    } catch (const ToolError& error) {
        std::fprintf(stderr, "refused: %s\n", error.what());
        FUZZ_CHECK(!"the tool refused the converter's own command line");
    }
    FUZZ_CHECK(options.source == settings.SourceFile);
    FUZZ_CHECK(options.destination == settings.DestFile);
    FUZZ_CHECK(options.overwrite == overwrite);
    FUZZ_CHECK(options.deinterlace == settings.DeInterlace);
    FUZZ_CHECK(options.sameQuality == settings.SameQuality);
    for (const Value& value : kValues)
        FUZZ_CHECK(options.*(value.option) == settings.*(value.setting));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string whole(reinterpret_cast<const char*>(data), size);
    platform::splitCommandLine(whole);
    platform::splitProgramCommandLine(whole);

    const std::vector<std::string> parts = fuzz::texts(data, size);
    FUZZ_CHECK(platform::splitCommandLine(joinedQuoted(parts, 0)) == parts);
    // A program's own name ends at its closing quote, with no escapes: a
    // program's path holds no quote and does not end in a backslash.
    if (parts[0].find('"') == std::string::npos && (parts[0].empty() || parts[0].back() != '\\'))
        FUZZ_CHECK(platform::splitProgramCommandLine(platform::quoteArgument(parts[0]) + joinedQuoted(parts, 1))
                   == parts);

    checkConverterLine(parts);
    return 0;
}
