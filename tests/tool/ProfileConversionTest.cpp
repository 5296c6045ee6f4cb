// Every built-in profile through the converter's real command line, the real
// tool and the real FFmpeg; the result probed and decoded in full.
#include "ProfileCommand.h"
#include "ToolHarness.h"

#include "profiles/ProfileTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace {

struct Expected {
    const char* profile;
    Clip clip;
    const char* format;      // ffprobe format name
    const char* brand;       // major brand of MOV-family files, else ""
    const char* videoCodec;  // "" for no video stream
    int width;
    int height;
    const char* frameRate;
    const char* audioCodec;
    int sampleRate;
    int channels;
};

// Names the case in test listings.
void PrintTo(const Expected& e, std::ostream* os)
{
    *os << e.profile;
}

const Clip AV = Clip::VideoAndAudio;
const Clip IL = Clip::Interlaced;
const Clip SND = Clip::AudioOnly;

// Sources: AV is 400x300 at 25 fps with 44100 Hz mono; IL 352x288 at 25 fps
// with 48000 Hz stereo; SND 22050 Hz stereo. What a profile leaves unset
// comes from the source.
const Expected expectations[] = {
    {"AVI (MPEG4-DivX-Compatible)", IL, "avi", "", "mpeg4", 320, 240, "30000/1001", "mp3", 22050, 2},
    {"AVI (MPEG4-DivX-Best Quality)", IL, "avi", "", "mpeg4", 320, 240, "30000/1001", "mp3", 48000, 2},
    {"AVI (MPEG4-XviD-Compatible)", IL, "avi", "", "mpeg4", 320, 240, "30000/1001", "mp3", 22050, 2},
    {"AVI (MPEG4-XviD-Best Quality)", IL, "avi", "", "mpeg4", 320, 240, "30000/1001", "mp3", 48000, 2},
    {"iPOD Video (320x240) MPEG4", AV, "mpeg", "", "mpeg4", 320, 240, "25/1", "mp3", 44100, 2},
    {"iPOD Video2 (640x480) MPEG4", AV, "mpeg", "", "mpeg4", 640, 480, "25/1", "mp3", 44100, 2},
    {"iPhone Video", AV, "mpeg", "", "mpeg4", 320, 240, "25/1", "mp3", 44100, 2},
    {"iPOD Nano (MP3)", AV, "mp3", "", "", 0, 0, "", "mp3", 44100, 1},
    {"iPOD Mini (MP3)", AV, "mp3", "", "", 0, 0, "", "mp3", 44100, 1},
    {"iPOD Shuffle (MP3)", AV, "mp3", "", "", 0, 0, "", "mp3", 44100, 1},
    {"MPEG (Max Compatible)", IL, "mpeg", "", "mpeg1video", 352, 288, "30000/1001", "mp2", 44100, 2},
    {"MPEG (Best Quality)", IL, "mpeg", "", "mpeg1video", 352, 288, "30000/1001", "mp2", 48000, 2},
    {"WMV(WindowsMedia-Compatible)", IL, "asf", "", "wmv2", 352, 288, "25/1", "wmav2", 44100, 2},
    {"WMV(WindowsMedia-Best Quality)", IL, "asf", "", "wmv2", 352, 288, "25/1", "wmav2", 48000, 2},
    {"RM (RealONE/RealPlayer)", IL, "rm", "", "rv20", 352, 288, "25/1", "ac3", 44100, 2},
    {"QuickTime MOV", IL, "mov,mp4,m4a,3gp,3g2,mj2", "qt", "h264", 320, 240, "30000/1001", "aac", 44100, 2},
    {"FLV (Flash Live Video)", AV, "flv", "", "flv1", 352, 288, "25/1", "mp3", 22050, 1},
    {"Sony PSP (Normal)", AV, "avi", "", "mpeg4", 368, 208, "30000/1001", "aac", 24000, 2},
    {"Sony PSP (Excellent Quality)", AV, "avi", "", "mpeg4", 368, 208, "30000/1001", "aac", 24000, 2},
    {"Sony PSP (Minimal Size)", AV, "avi", "", "mpeg4", 160, 112, "30000/1001", "aac", 24000, 2},
    {"Sony PSP (PSP AVC)", AV, "avi", "", "h264", 368, 208, "30000/1001", "aac", 48000, 2},
    {"Zune MPEG-4 Video", AV, "avi", "", "mpeg4", 320, 240, "30000/1001", "aac", 48000, 2},
    {"Zune MPEG-4 AVC", AV, "avi", "", "h264", 320, 240, "30000/1001", "aac", 48000, 2},
    {"Zune WMV", AV, "asf", "", "wmv2", 320, 240, "30000/1001", "mp3", 48000, 2},
    {"3GP (for Mobile)", AV, "mov,mp4,m4a,3gp,3g2,mj2", "3gp", "h263", 176, 144, "11/1", "aac", 8000, 1},
    {"3G2 (for Mobile)", AV, "mov,mp4,m4a,3gp,3g2,mj2", "3g2", "mpeg4", 176, 144, "11/1", "aac", 8000, 1},
    {"WAVE Sound (WAV)", SND, "wav", "", "", 0, 0, "", "pcm_s16le", 41000, 2},
    {"MP3 Sound (MP3)", SND, "mp3", "", "", 0, 0, "", "mp3", 44100, 2},
};

class ProfileConversion : public ::testing::TestWithParam<Expected> {};

TEST_P(ProfileConversion, GivesTheProfilesFile)
{
    const Expected& want = GetParam();
    const ProfileEntry* entry = findProfile(want.profile);
    ASSERT_NE(entry, nullptr);

    TempFolder out;
    // The converter names outputs after the input with the profile's extension added.
    const std::string destination = out.file("clip" + entry->extension);
    const std::vector<std::string> argv = profileCommand(*entry, clipPath(want.clip), destination);

    const ProcessResult run = runProgram(argv);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Progress, and for the log what was read back: no problem, no error.
    static const std::regex progressLine("progress (100|[1-9]?[0-9])|log: .+");
    for (const std::string& line : linesOf(run.output))
        EXPECT_TRUE(std::regex_match(line, progressLine)) << "unexpected output: " << line;
    EXPECT_EQ(out.entries(), std::vector<std::string>{"clip" + entry->extension});

    const Probe p = probe(destination);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.formatName, want.format);
    EXPECT_EQ(p.majorBrand.substr(0, std::string(want.brand).size()), want.brand);
    EXPECT_NEAR(p.duration, clipDuration(want.clip), 0.25);
    EXPECT_EQ(p.otherStreams, 0);

    if (*want.videoCodec) {
        ASSERT_EQ(p.video.size(), 1u);
        EXPECT_EQ(p.video[0].codec, want.videoCodec);
        EXPECT_EQ(p.video[0].width, want.width);
        EXPECT_EQ(p.video[0].height, want.height);
        EXPECT_EQ(p.video[0].frameRate, want.frameRate);
        // Scaled to square pixels (FLV stores no pixel aspect at all).
        const bool sized = std::any_of(entry->settings.begin(), entry->settings.end(), [](const ProfileAssignment& a) {
            return a.property == ProfileProperty::VideoSize;
        });
        if (sized && p.video[0].sampleAspect != "N/A") {
            EXPECT_EQ(p.video[0].sampleAspect, "1:1");
        }
    } else {
        EXPECT_TRUE(p.video.empty());
    }
    ASSERT_EQ(p.audio.size(), 1u);
    EXPECT_EQ(p.audio[0].codec, want.audioCodec);
    EXPECT_EQ(p.audio[0].sampleRate, want.sampleRate);
    EXPECT_EQ(p.audio[0].channels, want.channels);

    EXPECT_EQ(decodeErrors(destination), "");
}

std::string testName(const ::testing::TestParamInfo<Expected>& info)
{
    return testNameOf(info.param.profile);
}

INSTANTIATE_TEST_SUITE_P(AllBuiltIn, ProfileConversion, ::testing::ValuesIn(expectations), testName);

TEST(ProfileConversionTable, CoversEveryBuiltInProfile)
{
    std::size_t builtIn = 0;
    for (const ProfileEntry& entry : profileTable()) {
        if (entry.custom)
            continue;
        ++builtIn;
        bool found = false;
        for (const Expected& e : expectations)
            found = found || entry.name == e.profile;
        EXPECT_TRUE(found) << entry.name;
    }
    EXPECT_EQ(builtIn, std::size(expectations));
}

} // namespace
