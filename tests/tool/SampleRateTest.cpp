// A source whose sample rate the output's audio encoder or format cannot
// take, where the command line names no rate, is converted to the nearest
// rate the output takes.
#include "ProfileCommand.h"
#include "ToolHarness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace {

struct RateCase {
    const char* name;
    const char* profile;   // a built-in profile, or nullptr for the options below
    const char* options;   // the tool's options between source and destination
    const char* extension;
    int sourceRate;
    const char* codec;     // ffprobe's name of the output's audio codec
    int expectedRate;
};

void PrintTo(const RateCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

class SampleRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(SampleRate, BecomesTheNearestTheOutputTakes)
{
    const RateCase& c = GetParam();
    TempFolder in;
    const std::string source = in.file("tone.wav");
    const ProcessResult made = runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                           "sine=frequency=440:duration=1:sample_rate=" + std::to_string(c.sourceRate),
                                           "-c:a", "pcm_s16le", source});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    TempFolder out;
    const std::string destination = out.file(std::string("tone.wav") + c.extension);
    std::vector<std::string> argv;
    if (c.profile) {
        argv = profileCommand(c.profile, source, destination);
    } else {
        argv = {toolPath(), "-i", source};
        for (const std::string& word : words(c.options))
            argv.push_back(word);
        argv.push_back(destination);
    }
    const ProcessResult run = runProgram(argv);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Probe p = probe(destination);
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.audio.size(), 1u);
    EXPECT_EQ(p.audio[0].codec, c.codec);
    EXPECT_EQ(p.audio[0].sampleRate, c.expectedRate);
    EXPECT_NEAR(p.duration, 1.0, 0.15);
    EXPECT_EQ(decodeErrors(destination), "");
}

const RateCase rateCases[] = {
    // Built-in profiles that name no rate.
    {"WmvBestFrom96k", "WMV(WindowsMedia-Best Quality)", "", ".wmv", 96000, "wmav2", 48000},
    {"WmvBestFrom11k", "WMV(WindowsMedia-Best Quality)", "", ".wmv", 11025, "wmav2", 11025},
    {"MpegBestFrom96k", "MPEG (Best Quality)", "", ".mpg", 96000, "mp2", 48000},
    {"MpegBestFrom11k", "MPEG (Best Quality)", "", ".mpg", 11025, "mp2", 16000},
    {"Mp3From96k", "iPOD Nano (MP3)", "", ".mp3", 96000, "mp3", 48000},
    {"Mp3From11k", "iPOD Nano (MP3)", "", ".mp3", 11025, "mp3", 11025},
    {"AviBestFrom96k", "AVI (MPEG4-DivX-Best Quality)", "", ".avi", 96000, "mp3", 48000},
    // Custom settings without a rate.
    {"WmaFrom96k", nullptr, "-y -acodec wmav1", ".wma", 96000, "wmav1", 48000},
    {"Ac3From11k", nullptr, "-y -acodec ac3", ".ra", 11025, "ac3", 32000},
    {"AacKeeps96k", nullptr, "-y -acodec aac", ".mp4", 96000, "aac", 96000},
    {"SwfAdpcmFrom96k", nullptr, "-y -acodec adpcm_swf", ".flv", 96000, "adpcm_swf", 44100},
    {"SwfAdpcmFrom16k", nullptr, "-y -acodec adpcm_swf", ".wav", 16000, "adpcm_swf", 11025},
    {"FlashPcmFrom96k", nullptr, "-y -acodec pcm_s16le", ".flv", 96000, "pcm_s16le", 44100},
    {"FlashPcmFrom16k", nullptr, "-y -acodec pcm_s16le", ".flv", 16000, "pcm_s16le", 11025},
    {"FlashG711From11k", nullptr, "-y -acodec pcm_mulaw", ".flv", 11025, "pcm_mulaw", 8000},
    {"FlashMp3From16k", nullptr, "-y -acodec mp3", ".flv", 16000, "mp3", 11025},
    {"FlashMp3Keeps48k", nullptr, "-y -acodec mp3", ".flv", 96000, "mp3", 48000},
    {"ShockwaveMp3From96k", nullptr, "-y -acodec mp3", ".swf", 96000, "mp3", 44100},
    {"G726From96k", nullptr, "-y -acodec g726 -ac 1", ".wav", 96000, "adpcm_g726", 8000},
    // Rates asked for that Flash video writes but reads back at 5512 Hz.
    {"FlashPcmAsked8k", nullptr, "-y -acodec pcm_s16le -ar 8000", ".flv", 8000, "pcm_s16le", 11025},
    {"FlashPcmAsked16k", nullptr, "-y -acodec pcm_u8 -ar 16000", ".flv", 16000, "pcm_u8", 22050},
    // G.711 in Flash video reads back as 8000 Hz mono: a stereo one played at the wrong speed.
    {"FlashG711AskedStereo", nullptr, "-y -acodec pcm_alaw -ar 22050 -ac 2", ".flv", 22050, "pcm_alaw", 8000},
};

INSTANTIATE_TEST_SUITE_P(Outputs, SampleRate, ::testing::ValuesIn(rateCases),
                         [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

} // namespace
