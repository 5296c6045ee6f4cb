// What fits the FFmpeg command to the source (which streams, which sample
// rate), and how a failure is told to the user.
#include "DialectParser.h"
#include "FailureReason.h"
#include "OutputCheck.h"
#include "SampleRates.h"
#include "StreamChoice.h"
#include "Translation.h"

#include "platform/CommandLineSplit.h"

#include "JoinedArguments.h"

#include <gtest/gtest.h>

namespace {

OutputPlan planFor(const std::string& options, const std::string& extension)
{
    std::vector<std::string> argv = platform::splitCommandLine("avcodec.dll -i \"/in/clip.avi\" " + options
                                                               + " \"/out/clip.avi" + extension + "\"");
    argv.erase(argv.begin());
    return planOutput(parseDialect(argv));
}

struct FitCase {
    const char* options;
    const char* extension;
    const char* streams; // the stream choice
    const char* rates;   // the sample rate options
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.options << " " << c.extension;
}

const char* const wmaRates = "-af aformat=sample_rates=5512|6000|7350|8000|11025|12000|16000|18900|22050|24000|"
                             "32000|37800|44056|44100|47250|48000";

const FitCase fitCases[] = {
    // Sound and picture; the picture never one attached to the sound.
    {"-y -vcodec mpeg4", ".avi", "-map 0:V:0? -map 0:a:0?", ""},
    // A cover stays a cover where the format keeps one: after the sound,
    // as it was.
    {"-y -acodec mp3", ".mp3", "-map 0:a:0? -map 0:v? -map -0:V? -c:v copy -disposition:v attached_pic", ""},
    {"-y -f mp3 -acodec mp3", ".mpg", "-map 0:a:0? -map 0:v? -map -0:V? -c:v copy -disposition:v attached_pic", ""},
    {"-y -vcodec mpeg1video", ".m1v", "-map 0:V:0?", ""},
    {"-y -vcodec mpeg4", ".dv", "-map 0:V:0? -map 0:a:0?", ""},
    // Formats the tool does not know: FFmpeg chooses what they take.
    {"-y -vcodec libx265", ".mkv", "", ""},
    {"-y -target ntsc-vcd", ".mpg", "", ""},
    // Encoders and formats with rates FFmpeg does not know to keep to.
    {"-y -vcodec wmv2", ".wmv", "-map 0:V:0? -map 0:a:0?", wmaRates},
    {"-y -acodec wmav1", ".wma", "-map 0:a:0?", wmaRates},
    {"-y -acodec wmav2", ".mkv", "", wmaRates},
    {"-y -acodec adpcm_swf", ".flv", "-map 0:V:0? -map 0:a:0?", "-af aformat=sample_rates=11025|22050|44100"},
    {"-y -acodec pcm_s16le", ".flv", "-map 0:V:0? -map 0:a:0?", "-af aformat=sample_rates=5512|11025|22050|44100"},
    {"-y -acodec mp3", ".swf", "-map 0:V:0? -map 0:a:0?", "-af aformat=sample_rates=11025|22050|44100"},
    {"-y -acodec g726", ".wav", "-map 0:a:0?", "-af aformat=sample_rates=8000"},
    // A rate on the command line, a target's own rate, no sound, or an
    // encoder that names its rates to FFmpeg: nothing added.
    {"-y -vcodec wmv2 -ar 44100", ".wmv", "-map 0:V:0? -map 0:a:0?", ""},
    {"-y -acodec wmav2", ".dv", "-map 0:V:0? -map 0:a:0?", ""},
    {"-y -target pal-dvd -acodec wmav2", ".mpg", "", ""},
    {"-y -vcodec mpeg4 -acodec mp3", ".ivf", "-map 0:V:0?", ""},
    {"-y -acodec mp3", ".avi", "-map 0:V:0? -map 0:a:0?", ""},
    {"-y -acodec ac3", ".ra", "-map 0:a:0?", ""},
};

class SourceFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(SourceFit, ChoosesStreamsAndRates)
{
    const FitCase& c = GetParam();
    const OutputPlan plan = planFor(c.options, c.extension);
    // The tags, the creation time among them, go along into every format.
    const std::string streams = c.streams;
    EXPECT_EQ(joined(streamChoice(plan)), streams + (streams.empty() ? "" : " ") + "-map_metadata 0");
    EXPECT_EQ(joined(sampleRateOptions(plan)), c.rates);
}

INSTANTIATE_TEST_SUITE_P(Rules, SourceFit, ::testing::ValuesIn(fitCases));

TEST(SampleRates, FormatAndEncoderLimitsBothHold)
{
    // Flash video takes 5512 Hz PCM, the Flash ADPCM encoder does not.
    EXPECT_EQ(sampleRatesFor("adpcm_swf", "flv"), (std::vector<int>{11025, 22050, 44100}));
    EXPECT_EQ(sampleRatesFor("adpcm_swf", "wav"), (std::vector<int>{11025, 22050, 44100}));
    EXPECT_TRUE(sampleRatesFor("aac", "mp4").empty());
    EXPECT_TRUE(sampleRatesFor("libmp3lame", "mp3").empty());
}

// Feeds log lines as FFmpeg writes them with "-loglevel level+info".
FfmpegLog logOf(const std::vector<std::string>& lines)
{
    FfmpegLog log;
    for (const std::string& line : lines)
        log.addLine(line);
    return log;
}

TEST(FailureReason, TheToolsOwnChecksComeBeforeFfmpegsWords)
{
    const OutputPlan plan = planFor("-y -acodec mp3", ".mp3");
    const FfmpegLog noStream = logOf({
        "[info] Input #0, avi, from 'file:/in/clip.avi':",
        "[info]   Duration: 00:00:01.00, start: 0.000000, bitrate: 100 kb/s",
        "[info]   Stream #0:0: Video: mpeg4 (Simple Profile), yuv420p, 64x48, 5 fps",
        "[error] Output file #0 does not contain any stream",
    });
    FailedRun run{noStream, plan, "file:/in/clip.avi", "file:/out/.clip.part-1.mp3"};
    EXPECT_EQ(failureReason(run), "the source has no sound");
    run.diskFull = true;
    EXPECT_EQ(failureReason(run), "the disk is full");
    run.killed = true;
    EXPECT_EQ(failureReason(run), "ffmpeg ended unexpectedly");
}

TEST(FailureReason, ComesFromTheEncoderOrTheFormatThatSpoke)
{
    const OutputPlan mp4 = planFor("-y -vcodec h264 -acodec aac", ".mp4");
    const std::vector<std::string> input = {
        "[info] Input #0, avi, from 'file:/in/clip.avi':",
        "[info]   Duration: 00:00:01.50, start: 0.000000, bitrate: 900 kb/s",
        "[info]   Stream #0:0: Video: mpeg4, yuv420p, 400x300, 25 fps",
        "[info]   Stream #0:1: Audio: pcm_s16le, 44100 Hz, mono, s16, 705 kb/s",
        "[info] Stream mapping:",
    };
    const struct {
        const char* line;
        bool started;
        const char* reason;
    } cases[] = {
        {"[libx264 @ 0x5581] [error] height not divisible by 2 (400x301)", false,
         "the video codec cannot be used with these settings"},
        {"[aac @ 0x5581] [error] Too many bits per frame requested", false,
         "the audio codec cannot be used with these settings"},
        {"[mp4 @ 0x5581] [error] Could not find tag for codec pcm_s16le in stream #1", false,
         "the file type cannot take these codecs or settings"},
        {"[error] Error while filtering: Cannot allocate memory", true, "the conversion failed partway through the file"},
        {"[error] Error while filtering: Cannot allocate memory", false, "the chosen codec or extension cannot be used"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = input;
        lines.push_back(c.line);
        const FfmpegLog log = logOf(lines);
        FailedRun run{log, mp4, "file:/in/clip.avi", "file:/out/.clip.part-1.mp4"};
        run.outputStarted = c.started;
        EXPECT_EQ(failureReason(run), c.reason) << c.line;
    }
}

// What the result must hold, on FFmpeg 4.1's description, which marks no
// cover as attached: an MP3's cover is no picture the AVI must show, a real
// film's picture is, and a result without it is refused.
TEST(OutputCheck, ExpectsTheSourcesPicturesNotItsCover)
{
    const OutputPlan avi = planFor("-y -vcodec mpeg4 -acodec mp3", ".avi");
    const std::vector<std::string> withCover = {
        "[info] Input #0, mp3, from 'file:/in/clip.avi':",
        "[info]   Duration: 00:00:05.07, start: 0.050111, bitrate: 33 kb/s",
        "[info]     Stream #0:0: Audio: mp3, 22050 Hz, mono, fltp, 32 kb/s",
        "[info]     Stream #0:1: Video: png, 1 reference frame, rgb24(pc), 64x64 [SAR 1:1 DAR 1:1], 90k tbr, 90k tbn, 90k tbc",
        "[verbose] Stream map '0:V:0?' matches no streams; ignoring.",
        "[info] Stream mapping:",
        "[info]   Stream #0:0 -> #0:0 (mp3 (mp3float) -> mp3 (libmp3lame))",
        "[info] Output #0, avi, to 'file:/out/.clip.part-1.avi':",
        "[info]     Stream #0:0: Audio: mp3 (libmp3lame) (U[0][0][0] / 0x0055), 22050 Hz, mono, fltp, delay 1105",
    };
    const std::vector<std::string> film = {
        "[info] Input #0, avi, from 'file:/in/clip.avi':",
        "[info]   Duration: 00:00:05.00, start: 0.000000, bitrate: 900 kb/s",
        "[info]     Stream #0:0: Video: mpeg4 (Simple Profile) (FMP4 / 0x34504D46), yuv420p, 64x64, 25 fps, 25 tbr, 25 tbn, 25 tbc",
        "[info]     Stream #0:1: Audio: mp3 (U[0][0][0] / 0x0055), 22050 Hz, mono, fltp, 32 kb/s",
        "[info] Stream mapping:",
        "[info]   Stream #0:0 -> #0:0 (mpeg4 (native) -> mpeg4 (native))",
        "[info]   Stream #0:1 -> #0:1 (mp3 (mp3float) -> mp3 (libmp3lame))",
        "[info] Output #0, avi, to 'file:/out/.clip.part-1.avi':",
        "[info]     Stream #0:0: Video: mpeg4 (FMP4 / 0x34504D46), yuv420p, 64x64, q=2-31, 200 kb/s, 25 fps, 25 tbn, 25 tbc",
        "[info]     Stream #0:1: Audio: mp3 (libmp3lame) (U[0][0][0] / 0x0055), 22050 Hz, mono, fltp, delay 1105",
    };
    const FfmpegLog soundOnly = logOf({
        "[info] Input #0, avi, from 'file:/out/.clip.part-1.avi':",
        "[info]   Duration: 00:00:05.01, start: 0.000000, bitrate: 49 kb/s",
        "[info]     Stream #0:0: Audio: mp3 (U[0][0][0] / 0x0055), 22050 Hz, mono, fltp, 32 kb/s",
    });
    const long long converted = 5'010'000;

    const ExpectedOutput cover = expectedOutput(avi, logOf(withCover), converted);
    EXPECT_FALSE(cover.video);
    EXPECT_TRUE(cover.audio);
    EXPECT_EQ(outputCheckFailure(cover, soundOnly, 5.01), "");

    const ExpectedOutput picture = expectedOutput(avi, logOf(film), converted);
    EXPECT_TRUE(picture.video);
    EXPECT_EQ(outputCheckFailure(picture, soundOnly, 5.01), "the output has no video");
}

} // namespace
