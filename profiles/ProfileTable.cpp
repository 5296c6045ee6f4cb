/*
 * Holds the built-in conversion profiles and turns them, or the window's custom controls, into
 * calls on the converter. A profile is a name, an output extension and an ordered list of property
 * and text pairs; for the custom entry, customProfile() builds the pairs when the conversion is
 * asked for. Both kinds of list go through applyAssignment() one pair at a time, which is where a
 * property is tied to a converter method. The table and the name list are built on first use and
 * then shared read-only, so callers may hold references and pointers into them.
 */
#include "ProfileTable.h"

#include "ProfileHost.h"

#include "engine/AVC.h"

const char* const kCustomProfileName = "Custom Format";

namespace {

using P = ProfileProperty;

// Flags take no value.
ProfileAssignment flag(P property)
{
    // The empty text only fills the pair: applyAssignment() passes true for the two flag
    // properties and does not read it.
    return {property, std::string()};
}

// Each entry gives name, extension and settings; the first also sets the custom mark, which the
// others leave at its default. ConvertWithProfile() takes the custom entry's extension and
// settings from customProfile(), not from here. A property left out of an entry produces no call
// at all: "iPOD Nano (MP3)" makes just one, AudioCodec("mp3"), while "FLV (Flash Live Video)"
// makes eight. Two entries must not share a name, since findProfile() stops at the first match.
std::vector<ProfileEntry> buildTable()
{
    // In the order of the profile list. Values are passed to the tool verbatim.
    return {
        {kCustomProfileName, "", {}, true},
        {"AVI (MPEG4-DivX-Compatible)", ".avi",
         {{P::VideoSize, "320x240"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "360"},
          {P::VideoCodec, "mpeg4"}, {P::AudioChannels, "2"}, {P::AudioBitrate, "48"},
          {P::AudioSamples, "22050"}, flag(P::SameQuality), flag(P::DeInterlace)}},
        {"AVI (MPEG4-DivX-Best Quality)", ".avi",
         {{P::VideoSize, "320x240"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "360"},
          {P::VideoCodec, "mpeg4"}, {P::AudioChannels, "2"}, flag(P::SameQuality),
          flag(P::DeInterlace)}},
        {"AVI (MPEG4-XviD-Compatible)", ".avi",
         {{P::VideoSize, "320x240"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "360"},
          {P::VideoCodec, "xvid"}, {P::AudioChannels, "2"}, {P::AudioBitrate, "48"},
          {P::AudioSamples, "22050"}, flag(P::SameQuality), flag(P::DeInterlace)}},
        {"AVI (MPEG4-XviD-Best Quality)", ".avi",
         {{P::VideoSize, "320x240"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "360"},
          {P::VideoCodec, "xvid"}, {P::AudioChannels, "2"}, flag(P::SameQuality),
          flag(P::DeInterlace)}},
        {"iPOD Video (320x240) MPEG4", ".mpg",
         {{P::VideoSize, "320x240"}, {P::VideoBitrate, "512"}, {P::VideoCodec, "mpeg4"},
          {P::AudioCodec, "aac"}, {P::AudioChannels, "2"}, {P::AudioBitrate, "64"},
          {P::AudioSamples, "44100"}, {P::VideoAspectRatio, "4:3"}}},
        {"iPOD Video2 (640x480) MPEG4", ".mpg",
         {{P::VideoSize, "640x480"}, {P::VideoBitrate, "1200"}, {P::VideoCodec, "mpeg4"},
          {P::AudioCodec, "aac"}, {P::AudioChannels, "2"}, {P::AudioBitrate, "80"},
          {P::AudioSamples, "44100"}, {P::VideoAspectRatio, "4:3"}}},
        {"iPhone Video", ".mpg",
         {{P::VideoSize, "320x240"}, {P::VideoBitrate, "1200"}, {P::VideoCodec, "mpeg4"},
          {P::AudioCodec, "aac"}, {P::AudioChannels, "2"}, {P::AudioBitrate, "80"},
          {P::AudioSamples, "44100"}, {P::VideoAspectRatio, "4:3"}}},
        {"iPOD Nano (MP3)", ".mp3", {{P::AudioCodec, "mp3"}}},
        {"iPOD Mini (MP3)", ".mp3", {{P::AudioCodec, "mp3"}}},
        {"iPOD Shuffle (MP3)", ".mp3", {{P::AudioCodec, "mp3"}}},
        {"MPEG (Max Compatible)", ".mpg",
         {{P::VideoFrameRate, "29.97"}, {P::VideoCodec, "mpeg1video"}, {P::AudioChannels, "2"},
          {P::AudioSamples, "44100"}, flag(P::SameQuality), flag(P::DeInterlace)}},
        {"MPEG (Best Quality)", ".mpg",
         {{P::VideoFrameRate, "29.97"}, {P::VideoCodec, "mpeg1video"}, {P::AudioChannels, "2"},
          flag(P::SameQuality), flag(P::DeInterlace)}},
        {"WMV(WindowsMedia-Compatible)", ".wmv",
         {{P::VideoCodec, "wmv2"}, {P::AudioChannels, "2"}, {P::AudioSamples, "44100"},
          flag(P::SameQuality), flag(P::DeInterlace)}},
        {"WMV(WindowsMedia-Best Quality)", ".wmv",
         {{P::VideoCodec, "wmv2"}, {P::AudioChannels, "2"}, flag(P::SameQuality),
          flag(P::DeInterlace)}},
        {"RM (RealONE/RealPlayer)", ".rm",
         {{P::VideoCodec, "rv20"}, {P::AudioChannels, "2"}, {P::AudioSamples, "44100"},
          flag(P::SameQuality), flag(P::DeInterlace)}},
        {"QuickTime MOV", ".mov",
         {{P::VideoSize, "320x240"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "360"},
          {P::AudioCodec, "aac"}, {P::AudioChannels, "2"}, {P::AudioBitrate, "48"},
          {P::AudioSamples, "44100"}, flag(P::SameQuality), flag(P::DeInterlace)}},
        {"FLV (Flash Live Video)", ".flv",
         {{P::VideoSize, "352x288"}, {P::VideoFrameRate, "25"}, {P::VideoBitrate, "360"},
          {P::VideoCodec, "h263"}, {P::AudioCodec, "mp3"}, {P::AudioChannels, "1"},
          {P::AudioBitrate, "64"}, {P::AudioSamples, "22050"}}},
        {"Sony PSP (Normal)", ".avi",
         {{P::VideoSize, "368x208"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "512"},
          {P::VideoCodec, "xvid"}, {P::AudioCodec, "aac"}, {P::AudioChannels, "2"},
          {P::AudioBitrate, "64"}, {P::AudioSamples, "24000"}}},
        {"Sony PSP (Excellent Quality)", ".avi",
         {{P::VideoSize, "368x208"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "768"},
          {P::VideoCodec, "xvid"}, {P::AudioCodec, "aac"}, {P::AudioChannels, "2"},
          {P::AudioBitrate, "64"}, {P::AudioSamples, "24000"}}},
        {"Sony PSP (Minimal Size)", ".avi",
         {{P::VideoSize, "160x112"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "216"},
          {P::VideoCodec, "xvid"}, {P::AudioCodec, "aac"}, {P::AudioChannels, "2"},
          {P::AudioBitrate, "64"}, {P::AudioSamples, "24000"}}},
        {"Sony PSP (PSP AVC)", ".avi",
         {{P::VideoSize, "368x208"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "400"},
          {P::VideoCodec, "h264"}, {P::AudioCodec, "aac"}, {P::AudioChannels, "2"},
          {P::AudioBitrate, "128"}, {P::AudioSamples, "48000"}, {P::GroupOfPictureSize, "250"},
          {P::VideoQuantiserScale, "25"}, {P::MaxVideoBitrate, "1500"},
          {P::RateControlBuffer, "128"}}},
        {"Zune MPEG-4 Video", ".avi",
         {{P::VideoSize, "320x240"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "1500"},
          {P::VideoCodec, "mpeg4"}, {P::AudioCodec, "aac"}, {P::AudioChannels, "2"},
          {P::AudioBitrate, "128"}, {P::AudioSamples, "48000"}}},
        {"Zune MPEG-4 AVC", ".avi",
         {{P::VideoSize, "320x240"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "1500"},
          {P::VideoCodec, "h264"}, {P::AudioCodec, "aac"}, {P::AudioChannels, "2"},
          {P::AudioBitrate, "64"}, {P::AudioSamples, "48000"}, {P::GroupOfPictureSize, "250"},
          {P::VideoQuantiserScale, "25"}, {P::MaxVideoBitrate, "1500"},
          {P::RateControlBuffer, "128"}}},
        {"Zune WMV", ".wmv",
         {{P::VideoSize, "320x240"}, {P::VideoFrameRate, "29.97"}, {P::VideoBitrate, "1500"},
          {P::VideoCodec, "wmv2"}, {P::AudioCodec, "mp3"}, {P::AudioChannels, "2"},
          {P::AudioBitrate, "128"}, {P::AudioSamples, "48000"}}},
        {"3GP (for Mobile)", ".3gp",
         {{P::VideoSize, "176x144"}, {P::VideoFrameRate, "11"}, {P::VideoBitrate, "120"},
          {P::VideoCodec, "h263"}, {P::AudioCodec, "amr_nb"}, {P::AudioChannels, "1"},
          {P::AudioBitrate, "48"}, {P::AudioSamples, "8000"}, {P::VideoBitrateTolerance, "60"}}},
        {"3G2 (for Mobile)", ".3g2",
         {{P::VideoSize, "176x144"}, {P::VideoFrameRate, "11"}, {P::VideoBitrate, "120"},
          {P::VideoCodec, "mpeg4"}, {P::AudioCodec, "amr_nb"}, {P::AudioChannels, "1"},
          {P::AudioBitrate, "48"}, {P::AudioSamples, "8000"}, {P::VideoBitrateTolerance, "60"}}},
        // 41000, not 44100: this profile's sample rate is defined that way.
        {"WAVE Sound (WAV)", ".wav",
         {{P::AudioCodec, "pcm_s16le"}, {P::AudioChannels, "2"}, {P::AudioBitrate, "128"},
          {P::AudioSamples, "41000"}, {P::ForceFormat, "wav"}}},
        {"MP3 Sound (MP3)", ".mp3",
         {{P::AudioCodec, "mp3"}, {P::AudioChannels, "2"}, {P::AudioBitrate, "128"},
          {P::AudioSamples, "44100"}, {P::ForceFormat, "mp3"}}},
    };
}

} // namespace

const std::vector<ProfileEntry>& profileTable()
{
    // Built by the first caller, and by one thread only when several arrive together, as for any
    // function-local static. The vector is const and never grows, so its entries keep their
    // addresses until the program's statics are destroyed.
    static const std::vector<ProfileEntry> table = buildTable();
    return table;
}

const std::vector<std::string>& profileNames()
{
    // The names are copied in table order, so an index here is also the index of the entry in
    // profileTable(), with the custom entry at 0. Calling profileTable() inside the initialiser
    // completes the table first, whichever of the two lists is asked for first.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const ProfileEntry& entry : profileTable())
            result.push_back(entry.name);
        return result;
    }();
    return names;
}

const ProfileEntry* findProfile(const std::string& name)
{
    // By reference, because the returned pointer must point into the static table and not at a
    // loop copy. The match is exact, including case and spaces: "iPhone Video" is found, "iphone
    // video" is not.
    for (const ProfileEntry& entry : profileTable()) {
        if (entry.name == name)
            return &entry;
    }
    // Callers must test for null; ConvertWithProfile() then shows its message and starts nothing.
    return nullptr;
}

// Takes the control values as a settings list in the same form as a table entry's, so
// ConvertWithProfile() applies both alike. The text is neither checked nor trimmed, and a blank
// control still adds its pair, with an empty value. With mono set, stereo clear, matchQuality 1
// and removeInterlace 2 the list has nine pairs: the five from VideoSize to AudioCodec,
// AudioChannels "1", AudioBitrate, AudioSamples and SameQuality.
CustomProfile customProfile(const CustomValues& values)
{
    CustomProfile result;
    result.extension = values.extension;
    auto& s = result.settings;
    s.push_back({P::VideoSize, values.videoSize});
    s.push_back({P::VideoFrameRate, values.frameRate});
    s.push_back({P::VideoBitrate, values.videoBitrate});
    s.push_back({P::VideoCodec, values.videoCodec});
    s.push_back({P::AudioCodec, values.audioCodec});
    // One group: at most one of the two is selected.
    if (values.mono)
        s.push_back({P::AudioChannels, "1"});
    // With neither option set no AudioChannels pair is added, so no channel count is passed to the
    // converter.
    if (values.stereo)
        s.push_back({P::AudioChannels, "2"});
    s.push_back({P::AudioBitrate, values.audioBitrate});
    s.push_back({P::AudioSamples, values.audioSamples});
    // Only the checked state counts; grayed (2) does not.
    if (values.matchQuality == 1)
        s.push_back(flag(P::SameQuality));
    // An unchecked box adds no pair rather than one meaning false: the list can only turn a flag
    // on.
    if (values.removeInterlace == 1)
        s.push_back(flag(P::DeInterlace));
    return result;
}

// Sets one property and nothing else; starting the conversion is left to the caller. The text goes
// to the converter as it is, so "29.97" is not parsed here. There is no default case: a property
// added to ProfileProperty needs a case here too, or its pairs are dropped without a message.
void applyAssignment(AVC& converter, const ProfileAssignment& assignment)
{
    const std::string& v = assignment.value;
    switch (assignment.property) {
    case P::VideoSize: converter.VideoSize(v); break;
    case P::VideoFrameRate: converter.VideoFrameRate(v); break;
    case P::VideoBitrate: converter.VideoBitrate(v); break;
    case P::VideoCodec: converter.VideoCodec(v); break;
    case P::VideoAspectRatio: converter.VideoAspectRatio(v); break;
    case P::VideoBitrateTolerance: converter.VideoBitrateTolerance(v); break;
    case P::ForceFormat: converter.ForceFormat(v); break;
    case P::RateControlBuffer: converter.RateControlBuffer(v); break;
    case P::GroupOfPictureSize: converter.GroupOfPictureSize(v); break;
    case P::VideoQuantiserScale: converter.VideoQuantiserScale(v); break;
    case P::MaxVideoBitrate: converter.MaxVideoBitrate(v); break;
    // For the two flags the presence of the pair is the value; its text is ignored.
    case P::SameQuality: converter.SameQuality(true); break;
    case P::DeInterlace: converter.DeInterlace(true); break;
    case P::AudioCodec: converter.AudioCodec(v); break;
    case P::AudioChannels: converter.AudioChannels(v); break;
    case P::AudioBitrate: converter.AudioBitrate(v); break;
    case P::AudioSamples: converter.AudioSamples(v); break;
    }
}
