// The tool reads what FFmpeg wrote back before it puts it in place: a file
// that ended short, lacks a stream or plays at another rate fails with its
// reason and leaves the folder as it was.
#include "ToolHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace {

const char* const earlierOutput = "the previous conversion";

// A stand-in FFmpeg beside a copy of the tool, found as the tool finds
// ffmpeg: it runs the real one, then spoils the converted file the way the
// script says. The tool's read-back run (output "-") goes to the real one as is.
class StandInFfmpeg {
public:
    explicit StandInFfmpeg(const std::string& spoil)
    {
        std::filesystem::copy_file(toolPath(), tool());
        const std::string script = "#!/bin/bash\n"
                                   "out=\"${@: -1}\"\n"
                                   "if [ \"$out\" = - ]; then exec '" + ffmpegPath() + "' \"$@\"; fi\n"
                                   "args=(\"${@:1:$#-1}\")\n"
                                   "ffmpeg='" + ffmpegPath() + "'\n"
                                   "file=\"${out#file:}\"\n"
                                   + spoil + "\n";
        const std::string path = m_folder.file("ffmpeg");
        writeWholeFile(path, script);
        chmod(path.c_str(), 0755);
    }
    std::string tool() const { return m_folder.file("avcodec.dll"); }

private:
    TempFolder m_folder;
};

struct Spoiled {
    const char* name;
    Clip clip;
    const char* spoil; // bash: $ffmpeg, the arguments before the output in args, the output URL in out, its file in file
    const char* options;
    const char* destinationName;
    const char* reason;
};

void PrintTo(const Spoiled& s, std::ostream* os)
{
    *os << s.name;
}

class SpoiledOutput : public ::testing::TestWithParam<Spoiled> {};

TEST_P(SpoiledOutput, FailsWithItsReasonAndLeavesTheFolderAsItWas)
{
    const Spoiled& s = GetParam();
    StandInFfmpeg ffmpeg(s.spoil);
    TempFolder out;
    const std::string destination = out.file(s.destinationName);
    writeWholeFile(destination, earlierOutput);

    std::vector<std::string> argv = {ffmpeg.tool(), "-i", clipPath(s.clip), "-y"};
    std::istringstream words(s.options);
    for (std::string word; words >> word;)
        argv.push_back(word);
    argv.push_back(destination);
    const ProcessResult run = runProgram(argv);

    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::vector<std::string> lines = linesOf(run.output);
    ASSERT_GE(lines.size(), 2u) << run.output;
    EXPECT_EQ(lines[lines.size() - 2].rfind("log: ", 0), 0u) << run.output;
    EXPECT_EQ(lines.back(), std::string("error: ") + s.reason) << run.output;
    EXPECT_TRUE(readWholeFile(destination) == earlierOutput);
    EXPECT_EQ(out.entries(), std::vector<std::string>{s.destinationName});
}

// The sound clip is two seconds of 22050 Hz stereo.
const Spoiled spoiled[] = {
    {"CutShort", Clip::AudioOnly, "\"$ffmpeg\" \"$@\" || exit; truncate -s 20000 \"$file\"", "-acodec pcm_s16le", "clip.wav",
     "the output holds 0:00.23 of 0:02.00"},
    {"NoSound", Clip::VideoAndAudio, "exec \"$ffmpeg\" \"${args[@]}\" -an \"$out\"", "-vcodec mpeg4 -acodec mp3", "clip.avi",
     "the output has no sound"},
    {"NoVideo", Clip::VideoAndAudio, "exec \"$ffmpeg\" \"${args[@]}\" -vn \"$out\"", "-vcodec mpeg4 -acodec mp3", "clip.avi",
     "the output has no video"},
    {"WrongSampleRate", Clip::AudioOnly, "exec \"$ffmpeg\" \"${args[@]}\" -ar 8000 \"$out\"", "-acodec pcm_s16le -ar 22050",
     "clip.wav", "the output's sound plays at 8000 Hz instead of 22050 Hz"},
    {"WrongChannels", Clip::AudioOnly, "exec \"$ffmpeg\" \"${args[@]}\" -ac 1 \"$out\"", "-acodec mp3 -ac 2", "clip.mp3",
     "the output's sound has 1 channel instead of 2 channels"},
    {"Unreadable", Clip::AudioOnly, "\"$ffmpeg\" \"$@\" || exit; head -c 3000 /dev/urandom > \"$file\"", "-acodec mp3", "clip.mp3",
     "the output cannot be read back"},
};
INSTANTIATE_TEST_SUITE_P(Cases, SpoiledOutput, ::testing::ValuesIn(spoiled),
                         [](const ::testing::TestParamInfo<Spoiled>& info) { return std::string(info.param.name); });

// The tolerance, pinned: the sound clip (2 s of 22050 Hz stereo, 88200 bytes
// a second as PCM) written whole, then its end cut off. Short by just more
// than 0.8 s fails; short by just less is a file whose last packets run on.
TEST(OutputCheck, AnOutputShortByMoreThanTheToleranceFails)
{
    const struct {
        int cutBytes;
        int exitCode;
        const char* last;
    } cuts[] = {
        {74970, 1, "error: the output holds 0:01.15 of 0:02.00"}, // 0.85 s
        {66150, 0, "log: read back 0 video and 1 sound streams, 0:01.25 of 0:02.00 written, 22050 Hz, 2 ch"}, // 0.75 s
    };
    for (const auto& cut : cuts) {
        StandInFfmpeg ffmpeg("\"$ffmpeg\" \"$@\" || exit; truncate -s -" + std::to_string(cut.cutBytes) + " \"$file\"");
        TempFolder out;
        const ProcessResult run = runProgram(
            {ffmpeg.tool(), "-i", clipPath(Clip::AudioOnly), "-y", "-acodec", "pcm_s16le", out.file("clip.wav")});
        EXPECT_EQ(run.exitCode, cut.exitCode) << run.output;
        EXPECT_EQ(linesOf(run.output).back(), cut.last) << run.output;
    }
}

// What the tool writes otherwise than asked is in the converted entry's log.
TEST(OutputCheck, TheLogSaysWhatWasWrittenOtherwise)
{
    const struct {
        const char* codec;
        const char* option;
        const char* value;
        const char* line;
    } cases[] = {
        {"pcm_s16le", "-ar", "8000", "log: sound written at 11025 Hz instead of 8000 Hz: the file type plays 8000 Hz at another speed"},
        {"pcm_alaw", "-ac", "2", "log: sound written with 1 channel instead of 2: the file type reads it back so"},
    };
    for (const auto& c : cases) {
        TempFolder out;
        const ProcessResult run = runProgram({toolPath(), "-i", clipPath(Clip::VideoAndAudio), "-y", "-acodec", c.codec,
                                              c.option, c.value, out.file("clip.flv")});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> lines = linesOf(run.output);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << run.output;
    }
}

// FFmpeg ends well on AAC in RealMedia, yet the file reads back as a few
// hundredths of a second: the tool writes AC-3 there instead.
TEST(OutputCheck, AacInRealAudioGivesAWholeFile)
{
    TempFolder out;
    const std::string destination = out.file("clip.wav.ra");
    const ProcessResult run
        = runProgram({toolPath(), "-i", clipPath(Clip::AudioOnly), "-y", "-acodec", "aac", "-ab", "128", destination});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Probe p = probe(destination);
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.audio.size(), 1u);
    EXPECT_EQ(p.audio[0].codec, "ac3");
    EXPECT_NEAR(p.duration, clipDuration(Clip::AudioOnly), 0.15);
    EXPECT_EQ(decodeErrors(destination), "");
}

// The thorough check decodes every stream: a file whose packets are all
// there but whose pictures are damaged passes the reading through only. (MP4
// keeps its packet table at the end: bytes spoilt in the middle hit pictures.)
TEST(OutputCheck, TheThoroughCheckFindsWhatReadingThroughDoesNot)
{
    const char* const damage = "\"$ffmpeg\" \"$@\" || exit; "
                               "size=$(stat -c %s \"$file\"); "
                               "for at in $(seq $((size / 4)) 4999 $((size * 3 / 5))); do "
                               "printf '\\xff\\x00\\xff' | dd of=\"$file\" bs=1 seek=$at conv=notrunc status=none; done";
    StandInFfmpeg ffmpeg(damage);
    TempFolder out;
    const std::string destination = out.file("clip.avi.mp4");
    const std::vector<std::string> options = {"-i", clipPath(Clip::VideoAndAudio), "-y", "-vcodec", "mpeg4",
                                              "-acodec", "aac"};

    std::vector<std::string> argv = {ffmpeg.tool()};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(destination);
    const ProcessResult read = runProgram(argv);
    EXPECT_EQ(read.exitCode, 0) << read.output;

    argv.insert(argv.end() - 1, "-fullcheck");
    const ProcessResult decoded = runProgram(argv);
    EXPECT_EQ(decoded.exitCode, 1) << decoded.output;
    EXPECT_EQ(linesOf(decoded.output).back(), "error: the output does not decode cleanly") << decoded.output;
    EXPECT_EQ(out.entries(), std::vector<std::string>{"clip.avi.mp4"}); // the first run's file
}

} // namespace
