// The estimated size of an output: every built-in profile has one, and where
// a profile sets bitrates it comes near what the real conversion writes.
#include "filedetails/OutputEstimate.h"

#include "ProfileCommand.h"
#include "ToolHarness.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

MediaDetails probed(const std::string& path)
{
    const ProcessResult run = runProgram({toolPath(), "-probe", path});
    return MediaDetails::fromProbe(QByteArray::fromStdString(run.output), run.exitCode == 0);
}

bool setsQuality(const ProfileEntry& profile)
{
    for (const ProfileAssignment& assignment : profile.settings) {
        if (assignment.property == ProfileProperty::SameQuality)
            return true;
    }
    return false;
}

} // namespace

// A video with sound and a sound alone, through each built-in profile: an
// estimate, "about" exactly where the profile asks for a quality.
TEST(OutputEstimate, EveryBuiltInProfileHasOne)
{
    MediaDetails video;
    video.readable = true;
    video.seconds = 60;
    video.videoCodec = QStringLiteral("h264");
    video.width = 1280;
    video.height = 720;
    video.frameRate = 30;
    video.audioCodec = QStringLiteral("aac");
    video.sampleRate = 48000;
    video.channels = 2;
    MediaDetails sound = video;
    sound.videoCodec.clear();

    for (const ProfileEntry& profile : profileTable()) {
        if (profile.custom)
            continue;
        SCOPED_TRACE(profile.name);
        const OutputEstimate forVideo = estimateOutput(video, profile, CustomProfile());
        EXPECT_TRUE(forVideo.known);
        EXPECT_GT(forVideo.bytes, 0u);
        EXPECT_EQ(forVideo.fromQuality, setsQuality(profile));
        const OutputEstimate forSound = estimateOutput(sound, profile, CustomProfile());
        EXPECT_TRUE(forSound.known);
        EXPECT_GT(forSound.bytes, 0u);
        EXPECT_FALSE(forSound.fromQuality); // no picture, no picture quality
    }

    // Without a length, or unread, there is nothing to multiply.
    MediaDetails noLength = video;
    noLength.seconds = -1;
    EXPECT_FALSE(estimateOutput(noLength, profileTable()[1], CustomProfile()).known);
    EXPECT_FALSE(estimateOutput(MediaDetails(), profileTable()[1], CustomProfile()).known);
}

// Profiles that set bitrates, against a real conversion of a 10 s clip with
// moving pictures: within a generous bound (bench/README.md has the table).
TEST(OutputEstimate, ABitrateProfileComesNearTheRealSize)
{
    const std::string clip = madeSource(
        "estimate-clip.avi",
        "$ffmpeg -f lavfi -i 'testsrc2=s=640x480:r=25:d=10' -f lavfi -i 'sine=f=440:d=10:r=44100' "
        "-c:v mpeg4 -q:v 3 -c:a pcm_s16le -ac 2 \"$out\"");
    const MediaDetails details = probed(clip);
    ASSERT_TRUE(details.readable);
    TempFolder out;
    for (const char* name : {"MP3 Sound (MP3)", "FLV (Flash Live Video)", "Sony PSP (Normal)"}) {
        SCOPED_TRACE(name);
        const ProfileEntry* profile = findProfile(name);
        ASSERT_NE(profile, nullptr);
        const std::string output = out.file("clip" + profile->extension);
        const ProcessResult run = runProgram(profileCommand(*profile, clip, output));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const OutputEstimate estimate = estimateOutput(details, *profile, CustomProfile());
        ASSERT_TRUE(estimate.known);
        EXPECT_FALSE(estimate.fromQuality);
        const double ratio = double(estimate.bytes) / double(std::filesystem::file_size(output));
        EXPECT_GT(ratio, 0.67);
        EXPECT_LT(ratio, 1.5);
    }
}
