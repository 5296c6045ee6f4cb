// Validation, the presence check, and what reaches the tool.
#include "ConverterFixture.h"

#include "platform/FileQueries.h"
#include "platform/PathSeparator.h"
#include "platform/ProgramFolder.h"

#include <filesystem>

namespace {

using ConvertMedia = ConverterFixture;
using Log = std::vector<std::string>;

// Supplies one missing thing at a time, so each call gets past the previous check and stops at the
// next. The source set in the second step still counts in the third, since a failed call keeps the
// settings. Comparing the whole log also shows that no "Converting" was raised.
TEST_F(ConvertMedia, ValidationOrderAndTexts)
{
    avc.ConvertMedia(true);
    EXPECT_EQ(log, Log{"Error: No source filename defined"});

    log.clear();
    avc.SourceFile("/in/clip.avi");
    avc.ConvertMedia(true);
    EXPECT_EQ(log, Log{"Error: No destination filename defined"});

    log.clear();
    avc.DestFile("/out/clip.avi.mp3");
    avc.ConvertMedia(true); // no tool in the program folder
    EXPECT_EQ(log, Log{"Error: Unable to locate avcodec.dll"});
    // The failed presence check must leave no trace of a run: no ticking timer and no child
    // process.
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_TRUE(childProcesses().empty());
}

TEST_F(ConvertMedia, AFolderNamedLikeTheToolDoesNotCount)
{
    std::filesystem::create_directory(folder.file("avcodec.dll"));
    setPaths();
    avc.ConvertMedia(true);
    EXPECT_EQ(log, Log{"Error: Unable to locate avcodec.dll"});
}

TEST_F(ConvertMedia, SettingsSurviveAnErrorAndReachTheTool)
{
    avc.VideoCodec("wmv2");
    avc.AudioChannels("2");
    avc.DestFile("/out/x.wmv");
    avc.ConvertMedia(false); // fails: no source
    folder.installFakeTool();
    avc.SourceFile("/in/x.avi");
    avc.ConvertMedia(false);
    ASSERT_GT(tickUntilComplete(), 0);
    // The first entry is the path the tool was started by. There is no -y, because ConvertMedia
    // was called with false.
    EXPECT_EQ(recordedArgs(), (Log{folder.file("avcodec.dll"), "-i", "/in/x.avi", "-vcodec", "wmv2", "-ac", "2",
                                   "/out/x.wmv"}));
}

TEST_F(ConvertMedia, EverySetterReachesItsOption)
{
    folder.installFakeTool();
    struct Row {
        void (AVC::*setter)(const std::string&);
        const char* option;
    };
    const Row rows[] = {
        {&AVC::RateControlBuffer, "-bufsize"}, {&AVC::VideoBitrateTolerance, "-bt"},
        {&AVC::TargetFormat, "-target"},       {&AVC::GroupOfPictureSize, "-g"},
        {&AVC::VideoQuantiserScale, "-qscale"}, {&AVC::MaxVideoBitrate, "-maxrate"},
        {&AVC::VideoSize, "-s"},               {&AVC::VideoBitrate, "-b"},
        {&AVC::VideoFrameRate, "-r"},          {&AVC::VideoCodec, "-vcodec"},
        {&AVC::VideoFourCCTag, "-vtag"},       {&AVC::VideoAspectRatio, "-aspect"},
        {&AVC::ForceFormat, "-f"},             {&AVC::AudioBitrate, "-ab"},
        {&AVC::AudioCodec, "-acodec"},         {&AVC::AudioFourCCTag, "-atag"},
        {&AVC::AudioSamples, "-ar"},           {&AVC::AudioChannels, "-ac"},
    };
    const std::string tool = folder.file("avcodec.dll");
    // All rows share one converter, and each expects its own option alone. So a finished run must
    // not pass its options on to the next, unlike a call that failed, which keeps them.
    for (const Row& r : rows) {
        (avc.*r.setter)("V1");
        setPaths();
        avc.ConvertMedia(true);
        // Only a Complete raised during this call counts, not those already logged for earlier
        // rows. Stopping here on -1 keeps the next check from reading the arguments an earlier row
        // recorded.
        ASSERT_GT(tickUntilComplete(), 0) << r.option;
        EXPECT_EQ(recordedArgs(), (Log{tool, "-i", "/in/clip.avi", "-y", r.option, "V1", "/out/clip.avi.mp3"}))
            << r.option;
    }
    const std::pair<void (AVC::*)(bool), const char*> flags[] = {{&AVC::DeInterlace, "-deinterlace"},
                                                                  {&AVC::SameQuality, "-sameq"}};
    // Flags reach the tool as a single word, with no value after them.
    for (const auto& [setter, option] : flags) {
        (avc.*setter)(true);
        setPaths();
        avc.ConvertMedia(false);
        ASSERT_GT(tickUntilComplete(), 0) << option;
        EXPECT_EQ(recordedArgs(), (Log{tool, "-i", "/in/clip.avi", option, "/out/clip.avi.mp3"})) << option;
    }
}

TEST_F(ConvertMedia, NastyPathsReachTheToolWhole)
{
    folder.installFakeTool();
    // Quotes, blanks, something that looks like an option and a final backslash, all in one path.
    // The text must survive both the escaping into a command line and the splitting back into
    // arguments.
    const std::string source = "/in/say \"hi\" -f mp3 \\";
    const std::string dest = "/out/a\\\"b\\";
    avc.SourceFile(source);
    avc.DestFile(dest);
    avc.VideoBitrate(" "); // splits into nothing
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);
    // The blank value leaves no argument of its own, so -b is directly followed by the
    // destination.
    EXPECT_EQ(recordedArgs(), (Log{folder.file("avcodec.dll"), "-i", source, "-y", "-b", dest}));
}

TEST_F(ConvertMedia, ToolInAFolderWithBlanks)
{
    TestProgramFolder spaced; // replaces the program folder for this test
    const std::string inner = spaced.file("my programs");
    std::filesystem::create_directory(inner);
    // Must come after the constructor of `spaced`, which sets a program folder itself. The record
    // file still lies in the fixture's own folder, so recordedArgs works unchanged.
    platform::setProgramFolder(inner);
    std::filesystem::copy_file(fakeToolPath(), inner + "/avcodec.dll");
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);
    const Log args = recordedArgs();
    // Stops the test before args[0] is read, which would be undefined on an empty list.
    ASSERT_FALSE(args.empty());
    // Windows names it by its short form, which has no blank.
    EXPECT_EQ(args[0], platform::shortPath(inner + platform::kPathSeparator + "avcodec.dll"));
}

} // namespace
