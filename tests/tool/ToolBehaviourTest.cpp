// The tool's promises around a conversion: what it leaves behind, what it
// says, how it stops.
#include "ToolHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const oldContent = "the previous conversion";

bool isTemporaryName(const std::string& name)
{
    return name.find(".part-") != std::string::npos;
}

struct Failure {
    const char* name;
    std::vector<std::string> options; // between the source and the destination
    const char* destinationName;
    const char* source;                // "" for the video clip, else a name in the folder
    int exitCode;
    const char* reason;                // start of the text after "error: "
};

void PrintTo(const Failure& f, std::ostream* os)
{
    *os << f.name;
}

class ToolFailure : public ::testing::TestWithParam<Failure> {};

// Each failure: one error line, a non-zero exit, the existing destination as
// it was and nothing else in the folder.
TEST_P(ToolFailure, KeepsTheDestinationAndLeavesNothing)
{
    const Failure& f = GetParam();
    TempFolder folder;
    const std::string destination = folder.file(f.destinationName);
    writeWholeFile(destination, oldContent);
    std::string source = clipPath(Clip::VideoAndAudio);
    if (*f.source)
        source = folder.file(f.source);
    if (std::string(f.source) == "broken.avi")
        writeWholeFile(source, std::string(20000, 'x'));

    std::vector<std::string> argv = {toolPath(), "-i", source};
    argv.insert(argv.end(), f.options.begin(), f.options.end());
    argv.push_back(destination);
    const ProcessResult run = runProgram(argv);

    EXPECT_EQ(run.exitCode, f.exitCode) << run.output;
    const std::vector<std::string> lines = linesOf(run.output);
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_EQ(lines[0].rfind(std::string("error: ") + f.reason, 0), 0u) << lines[0];
    EXPECT_TRUE(readWholeFile(destination) == oldContent);
    std::vector<std::string> expected = {f.destinationName};
    if (*f.source && std::string(f.source) != "missing.avi")
        expected.push_back(f.source);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.entries(), expected);
}

const Failure failures[] = {
    {"MissingSource", {"-y"}, "out.avi", "missing.avi", 3, "source file not found"},
    {"UnreadableSource", {"-y", "-vcodec", "mpeg4"}, "out.avi", "broken.avi", 1, "conversion failed: "},
    {"UnknownOption", {"-y", "-vpre", "fast"}, "out.avi", "", 2, "unknown option -vpre"},
    {"CodecWithoutEncoder", {"-y", "-vcodec", "vc9"}, "out.avi", "", 2, "no encoder for video codec vc9"},
    {"CodecFFmpegDoesNotKnow", {"-y", "-vcodec", "nosuchcodec"}, "out.avi", "", 1,
     "conversion failed: Unknown encoder 'nosuchcodec'"},
    {"CodecTheContainerCannotHold", {"-y", "-vcodec", "rv20"}, "out.avi", "", 2, "rv20 video cannot go into a .avi file"},
    {"ExtensionWithoutMuxer", {"-y", "-acodec", "mp3"}, "out.mid", "", 2, "no container format can write .mid"},
    {"ExistingDestinationWithoutOverwrite", {"-vcodec", "mpeg4"}, "out.avi", "", 2, "destination exists"},
    {"FrameSizeTheEncoderRefuses", {"-y", "-s", "100x100", "-vcodec", "h261"}, "out.avi", "", 1,
     "conversion failed: "},
};

INSTANTIATE_TEST_SUITE_P(Cases, ToolFailure, ::testing::ValuesIn(failures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST(ToolRun, FfmpegNotFoundIsReported)
{
    // A copy of the tool with no ffmpeg beside it and none on PATH.
    TempFolder program;
    TempFolder emptyPath;
    const std::string tool = program.file("avcodec.dll");
    std::filesystem::copy_file(toolPath(), tool);
    TempFolder out;
    const std::string destination = out.file("clip.avi.mp3");

    const ProcessResult run = runProgram({tool, "-i", clipPath(Clip::AudioOnly), "-y", "-acodec", "mp3", destination},
                                         {"PATH=" + emptyPath.path()});

    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.output, "error: ffmpeg not found beside the tool or on PATH\n");
    EXPECT_TRUE(out.entries().empty());
}

TEST(ToolRun, FailedConversionLeavesNoFileWhereThereWasNone)
{
    TempFolder out;
    const ProcessResult run = runProgram({toolPath(), "-i", clipPath(Clip::VideoAndAudio), "-y", "-vcodec",
                                          "nosuchcodec", out.file("clip.avi.avi")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(out.entries().empty());
}

TEST(ToolRun, SuccessReplacesTheDestinationWhole)
{
    TempFolder out;
    const std::string destination = out.file("clip.avi.mp3");
    writeWholeFile(destination, oldContent);
    const ProcessResult run = runProgram({toolPath(), "-i", clipPath(Clip::AudioOnly), "-y", "-acodec", "mp3",
                                          destination});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(out.entries(), std::vector<std::string>{"clip.avi.mp3"});
    const Probe p = probe(destination);
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.audio.size(), 1u);
    EXPECT_EQ(p.audio[0].codec, "mp3");
    // The new file is an ordinary one, not the private mode of a temporary file.
    struct stat info {};
    ASSERT_EQ(stat(destination.c_str(), &info), 0);
    EXPECT_NE(info.st_mode & 0044, 0u);
}

// Custom Format with an empty extension and the source's own folder as output
// names the source itself: the original must survive, by any name.
TEST(ToolRun, TheSourceIsNeverReplacedByItsOwnConversion)
{
    TempFolder folder;
    const std::string source = folder.file("clip.avi");
    std::filesystem::copy_file(clipPath(Clip::VideoAndAudio), source);
    const std::string original = readWholeFile(source);
    std::filesystem::create_symlink(source, folder.file("link.avi"));
    for (const std::string& destination : {source, folder.file("link.avi"), folder.path() + "//clip.avi"}) {
        const ProcessResult run = runProgram({toolPath(), "-i", source, "-y", "-vcodec", "mpeg4", destination});
        EXPECT_EQ(run.exitCode, 2) << destination;
        EXPECT_EQ(run.output, "error: destination is the source file: " + destination + "\n");
        EXPECT_TRUE(readWholeFile(source) == original) << destination;
    }
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"clip.avi", "link.avi"}));
}

// A file name is never read as a numbering pattern: the picture lands in the
// destination, not in a file named after a frame number beside it.
TEST(ToolRun, APercentSignInTheNameIsKeptAsItIs)
{
    TempFolder work;
    const std::string picture = work.file("frame.avi");
    const ProcessResult made = runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                           "testsrc=size=64x48:rate=1:duration=1", "-c:v", "mpeg4", picture});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    TempFolder out;
    const std::string destination = out.file("100%d.avi.png");
    const ProcessResult run = runProgram({toolPath(), "-i", picture, "-y", destination});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(out.entries(), std::vector<std::string>{"100%d.avi.png"});
    // Probed under a plain name: FFprobe itself would take the name for a pattern.
    const std::string plain = work.file("result.png");
    writeWholeFile(plain, readWholeFile(destination));
    const Probe p = probe(plain);
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.video.size(), 1u);
    EXPECT_EQ(p.video[0].codec, "png");
}

TEST(ToolRun, WithoutOverwriteANewDestinationIsStillWritten)
{
    TempFolder out;
    const std::string destination = out.file("clip.wav.mp3");
    const ProcessResult run = runProgram({toolPath(), "-i", clipPath(Clip::AudioOnly), "-acodec", "mp3", destination});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(out.entries(), std::vector<std::string>{"clip.wav.mp3"});
    EXPECT_EQ(decodeErrors(destination), "");
}

TEST(ToolRun, GoesOnWhenItsOutputPipeBreaks)
{
    TempFolder out;
    const std::string destination = out.file("clip.avi.avi");
    const int exitCode = runWithBrokenOutput({toolPath(), "-i", clipPath(Clip::VideoAndAudio), "-y", "-vcodec",
                                              "mpeg4", "-acodec", "mp3", destination});
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(decodeErrors(destination), "");
}

// Feeds a stream into a FIFO and then holds it open, so FFmpeg converts what
// it got and waits for more: a conversion caught in the middle, on any machine.
class StalledSource {
public:
    StalledSource(const std::string& fifo, const std::string& content)
    {
        if (mkfifo(fifo.c_str(), 0600) != 0)
            throw std::runtime_error("mkfifo failed");
        m_fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        m_writer = std::thread([this, content] {
            std::size_t written = 0;
            while (!m_stop && written < content.size()) {
                pollfd p{m_fd, POLLOUT, 0};
                if (poll(&p, 1, 100) <= 0)
                    continue;
                const ssize_t n = write(m_fd, content.data() + written, content.size() - written);
                if (n > 0)
                    written += static_cast<std::size_t>(n);
            }
        });
    }
    ~StalledSource()
    {
        m_stop = true;
        m_writer.join();
        close(m_fd);
    }

private:
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_writer;
};

TEST(ToolRun, SigtermInTheMiddleStopsFfmpegAndLeavesNothing)
{
    TempFolder work;
    // A longer stream than the clips, in a format FFmpeg reads from a pipe.
    const std::string stream = work.file("stream.nut");
    const ProcessResult made = runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                           "testsrc=size=160x120:rate=25:duration=12", "-c:v", "mpeg4", "-q:v", "5",
                                           stream});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    TempFolder out;
    const std::string destination = out.file("clip.avi.avi");
    writeWholeFile(destination, oldContent);
    const std::string fifo = work.file("source.nut");
    StalledSource source(fifo, readWholeFile(stream));

    StartedProcess tool = startProgram({toolPath(), "-i", fifo, "-y", "-vcodec", "mpeg4", "-sameq", destination});

    // Wait until FFmpeg has written into its temporary file.
    bool writing = false;
    for (int i = 0; i < 600 && !writing; ++i) {
        for (const std::string& name : out.entries()) {
            struct stat info {};
            if (isTemporaryName(name) && stat(out.file(name).c_str(), &info) == 0 && info.st_size > 0)
                writing = true;
        }
        if (!writing)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(writing) << "the conversion never started writing";

    // What the converter's Stop does: SIGTERM to the tool's process group.
    ASSERT_EQ(kill(-tool.pid, SIGTERM), 0);
    const pid_t group = tool.pid;
    const ProcessResult run = finishProgram(tool);

    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.output, "error: conversion stopped\n");
    EXPECT_EQ(out.entries(), std::vector<std::string>{"clip.avi.avi"});
    EXPECT_TRUE(readWholeFile(destination) == oldContent);
    // FFmpeg went with the tool: nothing of the group is left.
    errno = 0;
    EXPECT_EQ(kill(-group, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

} // namespace
