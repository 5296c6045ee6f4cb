// A picture attached to a sound file (cover art) is no video: every profile
// converts such a file as it converts the same sound without the picture, and
// keeps the picture as a cover, as it was, where its format holds one.
#include "ProfileCommand.h"
#include "ToolHarness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>

namespace {

struct CoverCase {
    const char* profile;
    const char* container; // of the source: "mp3", "m4a" or "flac"
    bool keepsCover;
};

void PrintTo(const CoverCase& c, std::ostream* os)
{
    *os << c.profile << " from ." << c.container;
}

void make(const std::vector<std::string>& ffmpegArguments)
{
    std::vector<std::string> argv = {ffmpegPath(), "-nostdin", "-v", "error", "-y"};
    argv.insert(argv.end(), ffmpegArguments.begin(), ffmpegArguments.end());
    const ProcessResult made = runProgram(argv);
    if (made.exitCode != 0)
        throw std::runtime_error("cannot make a test file: " + made.output);
}

class CoverArt : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverArt, ConvertsAsTheSoundAlone)
{
    const CoverCase& c = GetParam();
    const std::string container = c.container;
    const char* const audioCodec = container == "mp3" ? "libmp3lame" : container == "m4a" ? "aac" : "flac";
    const char* const pictureCodec = container == "flac" ? "png" : "mjpeg";
    TempFolder in;
    const std::string sound = in.file("sound." + container);
    const std::string covered = in.file("covered." + container);
    make({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1.5", "-ac", "2", "-c:a", audioCodec,
          sound});
    // The same sound stream, copied, with a picture attached.
    make({"-i", sound, "-f", "lavfi", "-i", "testsrc=size=96x96:rate=1:duration=1", "-map", "0:a", "-map", "1:v",
          "-c:a", "copy", "-c:v", pictureCodec, "-frames:v", "1", "-disposition:v", "attached_pic", covered});
    const Probe source = probe(covered);
    ASSERT_EQ(source.covers.size(), 1u) << "the test file has no cover";

    const ProfileEntry* entry = findProfile(c.profile);
    ASSERT_NE(entry, nullptr);
    TempFolder out;
    const std::string fromSound = out.file("sound" + entry->extension);
    const std::string fromCovered = out.file("covered" + entry->extension);
    const ProcessResult soundRun = runProgram(profileCommand(c.profile, sound, fromSound));
    const ProcessResult coveredRun = runProgram(profileCommand(c.profile, covered, fromCovered));
    ASSERT_EQ(soundRun.exitCode, 0) << soundRun.output;
    ASSERT_EQ(coveredRun.exitCode, 0) << coveredRun.output;

    const Probe want = probe(fromSound);
    const Probe got = probe(fromCovered);
    ASSERT_TRUE(want.ok && got.ok);
    EXPECT_EQ(got.formatName, want.formatName);
    EXPECT_EQ(got.majorBrand, want.majorBrand);
    EXPECT_TRUE(got.video.empty()) << got.video.size() << " video streams, first " << got.video[0].codec;
    EXPECT_TRUE(want.covers.empty());
    if (c.keepsCover) {
        ASSERT_EQ(got.covers.size(), 1u);
        EXPECT_EQ(got.covers[0].codec, source.covers[0].codec);
        EXPECT_EQ(got.covers[0].width, 96);
    } else {
        EXPECT_TRUE(got.covers.empty()) << got.covers[0].codec;
    }
    EXPECT_EQ(got.otherStreams, 0);
    ASSERT_EQ(got.audio.size(), 1u);
    ASSERT_EQ(want.audio.size(), 1u);
    EXPECT_EQ(got.audio[0].codec, want.audio[0].codec);
    EXPECT_EQ(got.audio[0].sampleRate, want.audio[0].sampleRate);
    EXPECT_EQ(got.audio[0].channels, want.audio[0].channels);
    EXPECT_NEAR(got.duration, want.duration, 0.1);
    EXPECT_EQ(decodeErrors(fromCovered), "");
}

// Video profiles whose formats failed on a cover (MOV, 3GP, RM) or wrote it as
// a frame of video, and sound profiles.
const CoverCase coverCases[] = {
    {"AVI (MPEG4-DivX-Best Quality)", "mp3", false},
    {"QuickTime MOV", "mp3", false},
    {"3GP (for Mobile)", "mp3", false},
    {"RM (RealONE/RealPlayer)", "mp3", false},
    {"WMV(WindowsMedia-Best Quality)", "mp3", false},
    {"FLV (Flash Live Video)", "mp3", false},
    {"MP3 Sound (MP3)", "mp3", true},
    {"QuickTime MOV", "m4a", false},
    {"iPOD Nano (MP3)", "m4a", true},
    {"AVI (MPEG4-XviD-Compatible)", "flac", false},
    {"WAVE Sound (WAV)", "flac", false},
    {"MP3 Sound (MP3)", "flac", true}, // a PNG cover
};

std::string caseName(const ::testing::TestParamInfo<CoverCase>& info)
{
    return testNameOf(info.param.profile) + "_from_" + info.param.container;
}

INSTANTIATE_TEST_SUITE_P(Profiles, CoverArt, ::testing::ValuesIn(coverCases), caseName);

} // namespace
