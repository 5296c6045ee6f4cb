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
#include <optional>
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

enum class Source {
    Clip,    // the video clip, outside the folder
    Missing, // a name with no file
    Garbage, // 20000 bytes of "x"
    Text,    // a line of text
    Empty,   // no bytes at all
    Folder,  // a folder
    Silent,  // a video without sound
    Sound    // a sound without video
};

struct Failure {
    const char* name;
    std::vector<std::string> options; // between the source and the destination
    const char* destinationName;
    Source source;
    const char* sourceName;            // in the folder; unused for Source::Clip
    int exitCode;
    const char* reason;                // the text after "error: "; "%d" stands for the destination
    const char* log;                   // part of the text after "log: "; nullptr when there is no such line
};

void PrintTo(const Failure& f, std::ostream* os)
{
    *os << f.name;
}

std::string makeSource(const TempFolder& folder, const Failure& f)
{
    const std::string path = folder.file(f.sourceName);
    switch (f.source) {
    case Source::Clip:
        return clipPath(Clip::VideoAndAudio);
    case Source::Missing:
        break;
    case Source::Garbage:
        writeWholeFile(path, std::string(20000, 'x'));
        break;
    case Source::Text:
        writeWholeFile(path, "Track list\n1. Intro\n");
        break;
    case Source::Empty:
        writeWholeFile(path, "");
        break;
    case Source::Folder:
        std::filesystem::create_directory(path);
        break;
    case Source::Silent: {
        const ProcessResult made = runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                               "testsrc=size=64x48:rate=5:duration=1", "-c:v", "mpeg4", path});
        if (made.exitCode != 0)
            throw std::runtime_error(made.output);
        break;
    }
    case Source::Sound:
        std::filesystem::copy_file(clipPath(Clip::AudioOnly), path);
        break;
    }
    return path;
}

std::string replaced(std::string text, const std::string& destination)
{
    const std::size_t at = text.find("%d");
    if (at != std::string::npos)
        text.replace(at, 2, destination);
    return text;
}

class ToolFailure : public ::testing::TestWithParam<Failure> {};

// Each failure: its reason in one line, after at most FFmpeg's own line; the
// exit status; the existing destination as it was and nothing else in the
// folder.
TEST_P(ToolFailure, SaysWhyKeepsTheDestinationAndLeavesNothing)
{
    const Failure& f = GetParam();
    TempFolder folder;
    const std::string destination = folder.file(f.destinationName);
    writeWholeFile(destination, oldContent);
    const std::string source = makeSource(folder, f);

    std::vector<std::string> argv = {toolPath(), "-i", source};
    argv.insert(argv.end(), f.options.begin(), f.options.end());
    argv.push_back(destination);
    const ProcessResult run = runProgram(argv);

    EXPECT_EQ(run.exitCode, f.exitCode) << run.output;
    const std::vector<std::string> lines = linesOf(run.output);
    ASSERT_EQ(lines.size(), f.log ? 2u : 1u) << run.output;
    if (f.log) {
        EXPECT_EQ(lines[0].rfind("log: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(f.log), std::string::npos) << lines[0];
    }
    EXPECT_EQ(lines.back(), "error: " + replaced(f.reason, destination));
    EXPECT_TRUE(readWholeFile(destination) == oldContent);
    std::vector<std::string> expected = {f.destinationName};
    if (f.source != Source::Clip && f.source != Source::Missing)
        expected.push_back(f.sourceName);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.entries(), expected);
}

const char* const notMedia = "the source is not a sound or video file, or it is damaged";

const Failure failures[] = {
    // The source.
    {"MissingSource", {"-y"}, "out.avi", Source::Missing, "missing.avi", 3, "source file not found", nullptr},
    {"SourceIsAFolder", {"-y"}, "out.avi", Source::Folder, "album", 3, "the source is a folder, not a file", nullptr},
    {"UnreadableSource", {"-y", "-vcodec", "mpeg4"}, "out.avi", Source::Garbage, "broken.avi", 1, notMedia,
     "Invalid data found when processing input"},
    {"TextSource", {"-y", "-acodec", "mp3"}, "out.mp3", Source::Text, "tracks.txt", 1, notMedia, "tracks.txt"},
    {"EmptySource", {"-y", "-acodec", "mp3"}, "out.mp3", Source::Empty, "empty.wav", 1, notMedia, "empty.wav"},
    {"NoSoundForASoundOnlyFormat", {"-y", "-acodec", "mp3"}, "out.mp3", Source::Silent, "silent.avi", 1,
     "the source has no sound", "does not contain any stream"},
    {"NoVideoForAVideoOnlyFormat", {"-y", "-vcodec", "mpeg1video"}, "out.m1v", Source::Sound, "sound.wav", 1,
     "the source has no video", "does not contain any stream"},
    // The command line.
    {"UnknownOption", {"-y", "-vpre", "fast"}, "out.avi", Source::Clip, "", 2, "unknown option -vpre", nullptr},
    {"ExistingDestinationWithoutOverwrite", {"-vcodec", "mpeg4"}, "out.avi", Source::Clip, "", 2,
     "destination exists and -y was not given: %d", nullptr},
    // Codecs and extensions.
    {"CodecWithoutEncoder", {"-y", "-vcodec", "vc9"}, "out.avi", Source::Clip, "", 2, "no encoder for video codec vc9",
     nullptr},
    {"CodecTheContainerCannotHold", {"-y", "-vcodec", "rv20"}, "out.avi", Source::Clip, "", 2,
     "rv20 video cannot go into a .avi file", nullptr},
    {"ExtensionWithoutMuxer", {"-y", "-acodec", "mp3"}, "out.mid", Source::Clip, "", 2,
     "no container format can write .mid files", nullptr},
    {"CodecFFmpegDoesNotKnow", {"-y", "-vcodec", "nosuchcodec"}, "out.avi", Source::Clip, "", 1,
     "the chosen codec or extension cannot be used", "Unknown encoder 'nosuchcodec'"},
    {"ExtensionFFmpegDoesNotKnow", {"-y", "-vcodec", "mpeg4"}, "out.xyz", Source::Clip, "", 1,
     "the chosen extension cannot be used", "Unable to find a suitable output format"},
    {"FrameSizeTheEncoderRefuses", {"-y", "-s", "100x100", "-vcodec", "h261"}, "out.avi", Source::Clip, "", 1,
     "the video codec cannot be used with these settings", "picture size of 100x100 is not valid"},
    {"SampleRateTheEncoderRefuses", {"-y", "-acodec", "mp3", "-ar", "41000"}, "out.mp3", Source::Clip, "", 1,
     "the audio codec cannot be used with these settings", "sample rate 41000 is not supported"},
    {"CodecTheFormatRefuses", {"-y", "-f", "webm", "-vcodec", "mpeg4"}, "out.webm", Source::Clip, "", 1,
     "the file type cannot take these codecs or settings", "WebM"},
    // Flash video's format and its video encoder are both named "flv".
    {"SampleRateTheFlashFormatRefuses", {"-y", "-acodec", "pcm_s16le", "-ar", "48000"}, "out.flv", Source::Clip,
     "", 1, "the codec or the file type cannot be used with these settings", "FLV does not support sample rate"},
};
INSTANTIATE_TEST_SUITE_P(Cases, ToolFailure, ::testing::ValuesIn(failures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// The output folder's causes: the tool's reason, exit 1, nothing written.
TEST(ToolOutputFolder, MissingOrNotAFolderIsSaidSo)
{
    TempFolder folder;
    writeWholeFile(folder.file("notes.txt"), "not a folder");
    const struct {
        std::string destination;
        const char* reason;
    } cases[] = {
        {folder.file("gone/clip.wav.mp3"), "error: the output folder does not exist"},
        {folder.file("notes.txt/clip.wav.mp3"), "error: the output folder is a file, not a folder"},
    };
    for (const auto& c : cases) {
        const ProcessResult run =
            runProgram({toolPath(), "-i", clipPath(Clip::AudioOnly), "-y", "-acodec", "mp3", c.destination});
        EXPECT_EQ(run.exitCode, 1) << c.destination;
        EXPECT_EQ(run.output, std::string(c.reason) + "\n");
    }
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"notes.txt"});
}

TEST(ToolOutputFolder, OneThatTakesNoFileIsSaidSo)
{
    TempFolder own;
    const std::string folder = unwritableFolder(own.file("locked"));
    if (folder.empty())
        GTEST_SKIP() << "no folder here refuses new files";

    const ProcessResult run = runProgram(
        {toolPath(), "-i", clipPath(Clip::AudioOnly), "-y", "-acodec", "mp3", folder + "/clip.wav.mp3"});
    chmod(own.file("locked").c_str(), 0755);

    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> lines = linesOf(run.output);
    ASSERT_EQ(lines.size(), 2u) << run.output;
    EXPECT_EQ(lines[0].rfind("log: ", 0), 0u);
    EXPECT_EQ(lines[1], "error: the output folder cannot be written");
}

// Converts the sound clip to PCM (176 kB) on a small disk of its own (a
// tmpfs in a private mount namespace) that a filler leaves fillerBytes of.
// The output ends with a line of the disk's entries afterwards. Nothing when
// this machine cannot make such a disk.
std::optional<ProcessResult> convertOnASmallDisk(int fillerBytes)
{
    const std::string unshare = programPath("unshare");
    const std::string shell = programPath("sh");
    TempFolder disk;
    if (unshare.empty() || shell.empty()
        || runProgram({unshare, "-rm", shell, "-c", "mount -t tmpfs tmpfs \"$0\"", disk.path()}).exitCode != 0)
        return std::nullopt;
    return runProgram({unshare, "-rm", shell, "-c",
                       "mount -t tmpfs -o size=256k tmpfs \"$0\" || exit 99\n"
                       "head -c \"$1\" /dev/zero > \"$0/filler\" 2>/dev/null\n"
                       "shift\n"
                       "\"$@\"; code=$?\n"
                       "echo entries: $(ls -A \"$0\")\n"
                       "exit $code",
                       disk.path(), std::to_string(fillerBytes), toolPath(), "-i", clipPath(Clip::AudioOnly), "-y",
                       "-acodec", "pcm_s16le", disk.file("clip.wav.wav")});
}

TEST(ToolOutputFolder, AFullDiskIsSaidSo)
{
    // Less room than the file needs, and no room at all.
    for (const int filler : {128 * 1024, 512 * 1024}) {
        const std::optional<ProcessResult> run = convertOnASmallDisk(filler);
        if (!run)
            GTEST_SKIP() << "no small disk can be made here";
        EXPECT_EQ(run->exitCode, 1) << run->output;
        const std::vector<std::string> lines = linesOf(run->output);
        ASSERT_GE(lines.size(), 2u) << run->output;
        EXPECT_EQ(lines[lines.size() - 2], "error: the disk is full") << run->output;
        EXPECT_EQ(lines.back(), "entries: filler") << run->output;
    }
}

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
