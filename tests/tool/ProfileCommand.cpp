/*
 * Turns a built-in profile into the argument list a test runs the tool with. The profile's
 * settings are copied one by one into a fresh ConverterSettings, the two paths are added, and
 * BuildCommandLine writes a single line that is split into arguments again. Going through that
 * line puts the converter's own writing of it under test too.
 */
#include "ProfileCommand.h"

#include "ToolHarness.h"

#include "engine/CommandLine.h"
#include "platform/CommandLineSplit.h"

#include <cctype>
#include <stdexcept>

namespace {

void assign(ConverterSettings& s, const ProfileAssignment& a)
{
    using P = ProfileProperty;
    // There is no default case: a property without a case here leaves the settings as they were,
    // so a new one needs its own line.
    switch (a.property) {
    case P::VideoSize: s.VideoSize = a.value; break;
    case P::VideoFrameRate: s.VideoFrameRate = a.value; break;
    case P::VideoBitrate: s.VideoBitrate = a.value; break;
    case P::VideoCodec: s.VideoCodec = a.value; break;
    case P::VideoAspectRatio: s.VideoAspectRatio = a.value; break;
    case P::VideoBitrateTolerance: s.VideoBitrateTolerance = a.value; break;
    case P::ForceFormat: s.ForceFormat = a.value; break;
    case P::RateControlBuffer: s.RateControlBuffer = a.value; break;
    case P::GroupOfPictureSize: s.GroupOfPictureSize = a.value; break;
    case P::VideoQuantiserScale: s.VideoQuantiserScale = a.value; break;
    case P::MaxVideoBitrate: s.MaxVideoBitrate = a.value; break;
    // This and DeInterlace are switches: being listed turns them on, and the entry's value is not
    // read.
    case P::SameQuality: s.SameQuality = true; break;
    case P::DeInterlace: s.DeInterlace = true; break;
    case P::AudioCodec: s.AudioCodec = a.value; break;
    case P::AudioChannels: s.AudioChannels = a.value; break;
    case P::AudioBitrate: s.AudioBitrate = a.value; break;
    case P::AudioSamples: s.AudioSamples = a.value; break;
    }
}

} // namespace

std::vector<std::string> profileCommand(const ProfileEntry& entry, const std::string& source,
                                        const std::string& destination)
{
    ConverterSettings settings;
    for (const ProfileAssignment& a : entry.settings)
        assign(settings, a);
    settings.SourceFile = toolSidePath(source);
    settings.DestFile = toolSidePath(destination);
    return platform::splitCommandLine(BuildCommandLine(toolPath(), settings, true));
}

std::vector<std::string> profileCommand(const std::string& profile, const std::string& source,
                                        const std::string& destination)
{
    const ProfileEntry* entry = findProfile(profile);
    if (!entry)
        throw std::invalid_argument("no profile named " + profile);
    return profileCommand(*entry, source, destination);
}

std::string testNameOf(const char* profile)
{
    std::string name;
    // One character gives one, so "3GP (for Mobile)" becomes "3GP__for_Mobile_". The cast is
    // needed because isalnum is undefined for negative char values.
    for (const char* c = profile; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}
