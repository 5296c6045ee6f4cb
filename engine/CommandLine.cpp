/*
 * Turns a ConverterSettings into the single string that starts the tool. BuildCommandLine joins
 * the tool path, the quoted source, the options from BuildOptionString and the quoted destination,
 * while two local helpers add each option with a trailing blank. That blank is the separator
 * between options, so one that is left out leaves no gap.
 */
#include "CommandLine.h"

#include "platform/CommandLineSplit.h"

namespace {

void appendOption(std::string& options, const char* option, const std::string& value)
{
    if (value.empty())
        return;
    // The option text brings its own blank, so "-b " with the value "800k" adds "-b 800k " to the
    // string.
    options += option;
    // Unquoted, so a blank still splits a value; a quote must not group.
    options += platform::escapeQuotes(value);
    options += ' ';
}

void appendSwitch(std::string& options, const char* option, bool on)
{
    if (!on)
        return;
    options += option;
    options += ' ';
}

} // namespace

std::string BuildOptionString(const ConverterSettings& s, bool OverWrite)
{
    std::string options;
    appendSwitch(options, "-y", OverWrite);
    appendOption(options, "-b ", s.VideoBitrate);
    appendOption(options, "-r ", s.VideoFrameRate);
    appendOption(options, "-s ", s.VideoSize);
    appendOption(options, "-vcodec ", s.VideoCodec);
    appendOption(options, "-vtag ", s.VideoFourCCTag);
    appendOption(options, "-aspect ", s.VideoAspectRatio);
    appendOption(options, "-bt ", s.VideoBitrateTolerance);
    appendOption(options, "-f ", s.ForceFormat);
    appendOption(options, "-target ", s.TargetFormat);
    appendOption(options, "-bufsize ", s.RateControlBuffer);
    appendOption(options, "-g ", s.GroupOfPictureSize);
    appendOption(options, "-qscale ", s.VideoQuantiserScale);
    appendOption(options, "-maxrate ", s.MaxVideoBitrate);
    appendSwitch(options, "-deinterlace", s.DeInterlace);
    appendSwitch(options, "-sameq", s.SameQuality);
    appendOption(options, "-acodec ", s.AudioCodec);
    appendOption(options, "-atag ", s.AudioFourCCTag);
    appendOption(options, "-ab ", s.AudioBitrate);
    appendOption(options, "-ar ", s.AudioSamples);
    appendOption(options, "-ac ", s.AudioChannels);
    appendSwitch(options, "-fullcheck", s.ThoroughCheck);
    appendSwitch(options, "-keepdate", s.KeepFileDate);
    return options;
}

std::string QuotePath(const std::string& path)
{
    return platform::quoteArgument(path);
}

std::string BuildCommandLine(const std::string& toolPath, const ConverterSettings& settings,
                             bool OverWrite)
{
    // A path without blanks, such as C:\Tools\avcodec.dll, stays bare; a blank or tab in a bare
    // path would end the first argument too early.
    const bool needsQuotes = toolPath.find_first_of(" \t\"") != std::string::npos;
    std::string commandLine = needsQuotes ? QuotePath(toolPath) : toolPath;
    commandLine += " -i ";
    commandLine += QuotePath(settings.SourceFile);
    commandLine += ' ';
    commandLine += BuildOptionString(settings, OverWrite);
    // No separator is added here: the options end in a blank, and when there are none the blank
    // after the source serves.
    commandLine += QuotePath(settings.DestFile);
    return commandLine;
}
