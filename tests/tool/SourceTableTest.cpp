// Files people have, through the sound, AVI and PSP profiles: the good ones
// convert with the length FFmpeg decodes from them (never the length their
// headers guess), the damaged ones are converted as far as they go and
// carry a problem line.
#include "ProfileCommand.h"
#include "ToolHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct PeoplesFile {
    const char* name;   // the file's name, extension included
    const char* recipe; // bash: $ffmpeg makes $out
    bool damaged;
};

void PrintTo(const PeoplesFile& s, std::ostream* os)
{
    *os << s.name;
}

// Small and short: low resolutions, low sample rates.
const PeoplesFile sources[] = {
    // FFmpeg guesses the length of a VBR MP3 without a Xing header from its
    // first frames: loud ones make the guess short (30 s read as 13).
    {"vbr-no-xing.mp3",
     "$ffmpeg -f lavfi -i 'sine=f=440:d=3:r=22050,volume=8' -f lavfi -i 'anoisesrc=d=27:a=0.02:r=22050' "
     "-filter_complex '[0][1]concat=n=2:v=0:a=1' -c:a libmp3lame -q:a 7 -write_xing 0 \"$out\"",
     false},
    // Chapters joined with cat: the first one's header states its own length.
    {"joined.mp3",
     "$ffmpeg -f lavfi -i 'sine=f=300:d=6:r=22050' -c:a libmp3lame -b:a 32k a.mp3; cat a.mp3 a.mp3 > \"$out\"", false},
    // Two recordings one after the other, as radio rips are.
    {"chained.ogg", "$ffmpeg -f lavfi -i 'sine=f=500:d=5:r=22050' -c:a libvorbis a.ogg; cat a.ogg a.ogg > \"$out\"",
     false},
    {"joined.ts",
     "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=10:d=4' -f lavfi -i 'sine=d=4:r=22050' -c:v mpeg2video -c:a mp2 "
     "-f mpegts a.ts; cat a.ts a.ts > \"$out\"",
     false},
    // The sound starts 1.5 s after the picture.
    {"late-sound.mp4",
     "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=10:d=6' -c:v libx264 -preset ultrafast v.mp4; "
     "$ffmpeg -f lavfi -i 'sine=d=4.5:r=22050' -c:a aac a.m4a; "
     "$ffmpeg -i v.mp4 -itsoffset 1.5 -i a.m4a -map 0 -map 1 -c copy \"$out\"",
     false},
    {"sound-3s-in.mkv",
     "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=10:d=7' -c:v libx264 -preset ultrafast v.mp4; "
     "$ffmpeg -f lavfi -i 'sine=d=4:r=22050' -c:a aac a.m4a; "
     "$ffmpeg -i v.mp4 -itsoffset 3 -i a.m4a -map 0 -map 1 -c copy \"$out\"",
     false},
    // The tag's text must not be taken for FFmpeg's duration line.
    {"tag-trap.mp3",
     "$ffmpeg -f lavfi -i 'sine=d=5:r=22050' -c:a libmp3lame -b:a 32k "
     "-metadata title='Episode 12 - Duration: 0:00:01.00' -metadata comment=$'one\\n  Duration: 00:00:01.00, start: "
     "0.000000, bitrate: 1 kb/s' \"$out\"",
     false},
    // A phone clip: the rate halves after 3 s.
    {"variable-rate.mp4",
     "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=30:d=6' -f lavfi -i 'sine=d=9:r=22050' "
     "-vf \"setpts='if(lt(T,3),PTS,3/TB+(PTS-3/TB)*2)'\" -c:v libx264 -preset ultrafast -c:a aac -fps_mode vfr "
     "\"$out\"",
     false},
    // Written to a pipe, as a live recording is: no length, no index.
    {"no-length.mkv",
     "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=10:d=6' -f lavfi -i 'sine=d=6:r=22050' -c:v libx264 -preset ultrafast "
     "-c:a libvorbis -f matroska - > \"$out\"",
     false},
    {"streamed.wav", "$ffmpeg -f lavfi -i 'sine=d=6:r=8000' -c:a pcm_s16le -f wav - > \"$out\"", false},
    // Timestamps that pass 2^33 (26.5 hours at 90 kHz) halfway.
    {"wrapping.ts",
     "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=10:d=8' -f lavfi -i 'sine=d=8:r=22050' -c:v mpeg2video -c:a mp2 "
     "-output_ts_offset 95440 -f mpegts \"$out\"",
     false},
    {"talk.mp3", "$ffmpeg -f lavfi -i 'sine=f=200:d=150:r=8000' -c:a libmp3lame -b:a 8k \"$out\"", false},
    {"cover.mp3",
     "$ffmpeg -f lavfi -i 'sine=d=5:r=22050' -f lavfi -i 'testsrc=s=64x64:d=1' -map 0 -map 1 -frames:v 1 "
     "-c:a libmp3lame -b:a 32k -c:v png -disposition:v attached_pic \"$out\"",
     false},
    // The first 60 % of a download whose index is at the front.
    {"cut-download.mp4",
     "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=10:d=10' -f lavfi -i 'sine=d=10:r=22050' -c:v libx264 "
     "-preset ultrafast -c:a aac -b:a 32k -movflags +faststart whole.mp4; "
     "head -c $(( $(stat -c %s whole.mp4) * 6 / 10 )) whole.mp4 > \"$out\"",
     true},
    // A recording that ended mid-write.
    {"unfinished.mkv",
     "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=10:d=8' -f lavfi -i 'sine=d=8:r=22050' -c:v libx264 -preset ultrafast "
     "-c:a libvorbis -f matroska - > whole.mkv; head -c $(( $(stat -c %s whole.mkv) * 7 / 10 )) whole.mkv > \"$out\"",
     true},
};

const char* const profiles[] = {"MP3 Sound (MP3)", "AVI (MPEG4-DivX-Compatible)", "Sony PSP (PSP AVC)"};

class SourceTable : public ::testing::TestWithParam<std::tuple<PeoplesFile, const char*>> {};

TEST_P(SourceTable, ConvertsWhatTheSourceHolds)
{
    const auto& [source, profile] = GetParam();
    const std::string path = madeSource(source.name, source.recipe);
    const ProfileEntry* entry = findProfile(profile);
    ASSERT_NE(entry, nullptr);
    TempFolder out;
    const std::string destination = out.file(std::string(source.name) + entry->extension);

    const ProcessResult run = runProgram(profileCommand(*entry, path, destination));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> lines = linesOf(run.output);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("log: read back ", 0) == 0; }))
        << run.output;
    if (source.damaged)
        EXPECT_EQ(lines.back().rfind("problem: the source ", 0), 0u) << run.output;
    else
        EXPECT_EQ(run.output.find("problem:"), std::string::npos) << run.output;

    // As long as what FFmpeg decodes from the source: its sound alone into
    // MP3, else the longer of its sound and its picture.
    const Decoded decoded = decodedLength(path);
    const bool soundOnly = entry->extension == ".mp3";
    const double length = soundOnly ? decoded.soundSeconds : std::max(decoded.soundSeconds, decoded.pictureSeconds);
    const Probe p = probe(destination);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.duration, length, std::max(0.3, length * 0.005)) << run.output;
    EXPECT_EQ(p.audio.size(), 1u);
    EXPECT_EQ(p.video.size(), soundOnly || decoded.pictureSeconds < 0.0 ? 0u : 1u);
}

std::string peoplesFileCase(const ::testing::TestParamInfo<SourceTable::ParamType>& info)
{
    return testNameOf(std::get<0>(info.param).name) + "_" + testNameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(People, SourceTable, ::testing::Combine(::testing::ValuesIn(sources), ::testing::ValuesIn(profiles)),
                         peoplesFileCase);

} // namespace
