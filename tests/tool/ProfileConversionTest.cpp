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
    // What of a phone clip's own the format keeps: its tags (those of
    // kPhoneClipTags read back, in that order), its cover picture, its
    // creation time.
    const char* tags;
    bool cover;
    bool created;
};

// Names the case in test listings.
void PrintTo(const Expected& e, std::ostream* os)
{
    *os << e.profile;
}

const Clip AV = Clip::VideoAndAudio;
const Clip IL = Clip::Interlaced;
const Clip SND = Clip::AudioOnly;
const char* const ALL = "title artist album track date comment";

// Tags: the phone clip's as FFmpeg reads them back. MPEG program streams hold
// none; RealMedia only title and comment; MOV no track number; 3GP and 3G2
// hold them in 3GPP boxes, which FFmpeg writes and reads no tags from.
// Covers: only MP3 keeps one (FFmpeg writes none into MOV or 3GP). The
// creation time: MOV, 3GP, 3G2, MP3 and FLV.
//
// Sources: AV is 400x300 at 25 fps with 44100 Hz mono; IL 352x288 at 25 fps
// with 48000 Hz stereo; SND 22050 Hz stereo. What a profile leaves unset
// comes from the source.
const Expected expectations[] = {
    {"AVI (MPEG4-DivX-Compatible)", IL, "avi", "", "mpeg4", 320, 240, "30000/1001", "mp3", 22050, 2, ALL, false, false},
    {"AVI (MPEG4-DivX-Best Quality)", IL, "avi", "", "mpeg4", 320, 240, "30000/1001", "mp3", 48000, 2, ALL, false, false},
    {"AVI (MPEG4-XviD-Compatible)", IL, "avi", "", "mpeg4", 320, 240, "30000/1001", "mp3", 22050, 2, ALL, false, false},
    {"AVI (MPEG4-XviD-Best Quality)", IL, "avi", "", "mpeg4", 320, 240, "30000/1001", "mp3", 48000, 2, ALL, false, false},
    {"iPOD Video (320x240) MPEG4", AV, "mpeg", "", "mpeg4", 320, 240, "25/1", "mp3", 44100, 2, "", false, false},
    {"iPOD Video2 (640x480) MPEG4", AV, "mpeg", "", "mpeg4", 640, 480, "25/1", "mp3", 44100, 2, "", false, false},
    {"iPhone Video", AV, "mpeg", "", "mpeg4", 320, 240, "25/1", "mp3", 44100, 2, "", false, false},
    {"iPOD Nano (MP3)", AV, "mp3", "", "", 0, 0, "", "mp3", 44100, 1, ALL, true, true},
    {"iPOD Mini (MP3)", AV, "mp3", "", "", 0, 0, "", "mp3", 44100, 1, ALL, true, true},
    {"iPOD Shuffle (MP3)", AV, "mp3", "", "", 0, 0, "", "mp3", 44100, 1, ALL, true, true},
    {"MPEG (Max Compatible)", IL, "mpeg", "", "mpeg1video", 352, 288, "30000/1001", "mp2", 44100, 2, "", false, false},
    {"MPEG (Best Quality)", IL, "mpeg", "", "mpeg1video", 352, 288, "30000/1001", "mp2", 48000, 2, "", false, false},
    {"WMV(WindowsMedia-Compatible)", IL, "asf", "", "wmv2", 352, 288, "25/1", "wmav2", 44100, 2, ALL, false, false},
    {"WMV(WindowsMedia-Best Quality)", IL, "asf", "", "wmv2", 352, 288, "25/1", "wmav2", 48000, 2, ALL, false, false},
    {"RM (RealONE/RealPlayer)", IL, "rm", "", "rv20", 352, 288, "25/1", "ac3", 44100, 2, "title comment", false, false},
    {"QuickTime MOV", IL, "mov,mp4,m4a,3gp,3g2,mj2", "qt", "h264", 320, 240, "30000/1001", "aac", 44100, 2, "title artist album date comment", false, true},
    {"FLV (Flash Live Video)", AV, "flv", "", "flv1", 352, 288, "25/1", "mp3", 22050, 1, ALL, false, true},
    {"Sony PSP (Normal)", AV, "avi", "", "mpeg4", 368, 208, "30000/1001", "aac", 24000, 2, ALL, false, false},
    {"Sony PSP (Excellent Quality)", AV, "avi", "", "mpeg4", 368, 208, "30000/1001", "aac", 24000, 2, ALL, false, false},
    {"Sony PSP (Minimal Size)", AV, "avi", "", "mpeg4", 160, 112, "30000/1001", "aac", 24000, 2, ALL, false, false},
    {"Sony PSP (PSP AVC)", AV, "avi", "", "h264", 368, 208, "30000/1001", "aac", 48000, 2, ALL, false, false},
    {"Zune MPEG-4 Video", AV, "avi", "", "mpeg4", 320, 240, "30000/1001", "aac", 48000, 2, ALL, false, false},
    {"Zune MPEG-4 AVC", AV, "avi", "", "h264", 320, 240, "30000/1001", "aac", 48000, 2, ALL, false, false},
    {"Zune WMV", AV, "asf", "", "wmv2", 320, 240, "30000/1001", "mp3", 48000, 2, ALL, false, false},
    {"3GP (for Mobile)", AV, "mov,mp4,m4a,3gp,3g2,mj2", "3gp", "h263", 176, 144, "11/1", "aac", 8000, 1, "", false, true},
    {"3G2 (for Mobile)", AV, "mov,mp4,m4a,3gp,3g2,mj2", "3g2", "mpeg4", 176, 144, "11/1", "aac", 8000, 1, "", false, true},
    {"WAVE Sound (WAV)", SND, "wav", "", "", 0, 0, "", "pcm_s16le", 41000, 2, ALL, false, false},
    {"MP3 Sound (MP3)", SND, "mp3", "", "", 0, 0, "", "mp3", 44100, 2, ALL, true, true},
};

bool sized(const ProfileEntry& entry)
{
    return std::any_of(entry.settings.begin(), entry.settings.end(),
                       [](const ProfileAssignment& a) { return a.property == ProfileProperty::VideoSize; });
}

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
        if (sized(*entry) && p.video[0].sampleAspect != "N/A") {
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

// A phone clip's tags, cover and creation time reach every format that holds
// them and never fail a file; its picture, marked as turned, is turned once:
// upright in the pixels, with no turn left for the player to do again.
TEST_P(ProfileConversion, KeepsWhatTheSourceCarries)
{
    const Expected& want = GetParam();
    const ProfileEntry* entry = findProfile(want.profile);
    ASSERT_NE(entry, nullptr);

    TempFolder out;
    const std::string destination = out.file("phone.mp4" + entry->extension);
    const ProcessResult run = runProgram(profileCommand(*entry, clipPath(Clip::Phone), destination));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Probe p = probe(destination);
    ASSERT_TRUE(p.ok);
    std::string tags;
    for (const auto& tag : kPhoneClipTags) {
        auto kept = p.tags.find(tag.first);
        // AVI keeps the album as the product (IPRD), FFmpeg's name for it there.
        if (kept == p.tags.end() && tag.first == "album")
            kept = p.tags.find("product");
        if (kept == p.tags.end())
            continue;
        EXPECT_EQ(kept->second, tag.second) << tag.first;
        tags += (tags.empty() ? "" : " ") + tag.first;
    }
    EXPECT_EQ(tags, want.tags);
    const auto created = p.tags.find("creation_time");
    EXPECT_EQ(created == p.tags.end() ? "" : created->second, want.created ? kPhoneClipCreated : "");
    ASSERT_EQ(p.covers.size(), want.cover ? 1u : 0u);
    if (want.cover) {
        EXPECT_EQ(p.covers[0].codec, "mjpeg");
        EXPECT_EQ(p.covers[0].width, 96);
    }
    EXPECT_EQ(p.otherStreams, 0);

    if (*want.videoCodec) {
        ASSERT_EQ(p.video.size(), 1u);
        EXPECT_EQ(p.video[0].rotation, 0);
        if (!sized(*entry)) {
            EXPECT_EQ(p.video[0].width, 240);
            EXPECT_EQ(p.video[0].height, 320);
        }
    } else {
        EXPECT_TRUE(p.video.empty());
    }
    ASSERT_EQ(p.audio.size(), 1u);
    EXPECT_EQ(decodeErrors(destination), "");
}

// A picture copied as it is (custom settings, video codec "copy") is not
// turned: it keeps its turn for the player where the format holds one.
TEST(TurnedPicture, CopiedAsItIsKeepsItsTurnWhereTheFormatHoldsOne)
{
    const struct {
        const char* extension;
        int rotation;
    } cases[] = {{".mov", 90}, {".mp4", 90}, {".avi", 0}};
    for (const auto& c : cases) {
        TempFolder out;
        const std::string destination = out.file(std::string("phone") + c.extension);
        const ProcessResult run = runProgram({toolPath(), "-i", toolSidePath(clipPath(Clip::Phone)), "-y", "-vcodec",
                                              "copy", "-acodec", "aac", toolSidePath(destination)});
        ASSERT_EQ(run.exitCode, 0) << c.extension << run.output;
        const Probe p = probe(destination);
        ASSERT_EQ(p.video.size(), 1u) << c.extension;
        EXPECT_EQ(p.video[0].width, 320) << c.extension;
        EXPECT_EQ(p.video[0].rotation, c.rotation) << c.extension;
    }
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
