// The tool's probe ("-probe SOURCE"): what a source holds, read through the
// FFmpeg the tool converts with, on clips the tests make.
#include "ToolHarness.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The probe's lines, without their ends.
std::vector<std::string> probeLines(const std::string& source, int& exitCode)
{
    const ProcessResult run = runProgram({toolPath(), "-probe", source});
    exitCode = run.exitCode;
    return linesOf(run.output);
}

std::string sizeLine(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    return "size: " + std::to_string(static_cast<long long>(file.tellg()));
}

} // namespace

TEST(SourceProbe, ReadsWhatASourceHolds)
{
    const std::string cut = madeSource(
        "probe-cut-download.mp4",
        "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=10:d=10' -f lavfi -i 'sine=d=10:r=22050' -c:v libx264 "
        "-preset ultrafast -c:a aac -b:a 32k -movflags +faststart whole.mp4; "
        "head -c $(( $(stat -c %s whole.mp4) * 6 / 10 )) whole.mp4 > \"$out\"");
    const struct {
        std::string source;
        std::vector<std::string> lines; // after the size line
    } cases[] = {
        {clipPath(Clip::VideoAndAudio), {"duration: 1.520", "video: mpeg4 400x300 25.000", "audio: pcm_s16le 44100 1"}},
        {clipPath(Clip::AudioOnly), {"duration: 2.000", "audio: pcm_s16le 22050 2"}},
        // A cut download states the whole length; its index is all there.
        {cut, {"duration: 10.000", "video: h264 160x120 10.000", "audio: aac 22050 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        int exitCode = -1;
        std::vector<std::string> lines = probeLines(c.source, exitCode);
        EXPECT_EQ(exitCode, 0);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), sizeLine(c.source));
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(SourceProbe, SaysWhyASourceCannotBeRead)
{
    TempFolder folder;
    const std::string junk = folder.file("clip.mp4");
    std::ofstream(junk) << "not a clip at all";
    const std::string half = folder.file("half.avi");
    {
        // The first 4 kB of an AVI: its header is cut before its streams.
        std::ifstream whole(clipPath(Clip::VideoAndAudio), std::ios::binary);
        std::string start(4096, '\0');
        whole.read(&start[0], std::streamsize(start.size()));
        std::ofstream(half, std::ios::binary) << start.substr(0, std::size_t(whole.gcount()) / 2);
    }
    const struct {
        std::string source;
        int exitCode;
        std::string error;
    } cases[] = {
        {junk, 1, "error: the source is not a sound or video file, or it is damaged"},
        {half, 1, "error: the source is not a sound or video file, or it is damaged"},
        {folder.file("missing.avi"), 3, "error: source file not found"},
        {folder.path(), 3, "error: the source is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        int exitCode = -1;
        const std::vector<std::string> lines = probeLines(c.source, exitCode);
        EXPECT_EQ(exitCode, c.exitCode);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.error);
    }
}
