// The tool as a Windows program, with the Windows FFmpeg beside it, started
// the way the converter starts it: what it leaves behind, what it says, how
// it stops, and names in any script.
#include "WindowsCommandLine.h"

#include "platform/ToolProcess.h"
#include "platform/WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The build gives the path, possibly with forward slashes. They are turned into backslashes here
// because ffmpegPath() cuts the folder off at the last backslash.
std::string toolPath()
{
    std::string path = TOOL_PATH;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string ffmpegPath()
{
    const std::string tool = toolPath();
    return tool.substr(0, tool.find_last_of('\\')) + "\\ffmpeg.exe";
}

// The defaults say "not finished", and finishRun() replaces them only after the process has ended.
struct ToolRun {
    platform::ToolProcess::Exit exit = platform::ToolProcess::Exit::NotFinished;
    int exitCode = -1;
    std::string output;
};

// Drains the output as the converter does; calls whileRunning on each round.
ToolRun finishRun(platform::ToolProcess& process, const std::function<void()>& whileRunning = {})
{
    ToolRun run;
    char buffer[4096];
    // Only Ended leaves this loop and there is no time limit, so a test waits for as long as the
    // process keeps its output open.
    for (;;) {
        std::size_t got = 0;
        const auto status = process.read(buffer, sizeof buffer, got);
        if (status == platform::ToolProcess::ReadStatus::Ended)
            break;
        run.output.append(buffer, got);
        // Only a round without data calls back and sleeps. After data the next read follows at
        // once, so a talkative process is not held up by a full pipe.
        if (status == platform::ToolProcess::ReadStatus::NoDataYet) {
            // Calling an empty std::function would throw, and runProgram() passes none.
            if (whileRunning)
                whileRunning();
            // This runs on every idle round, right after the callback, which is where the stop
            // test calls terminate().
            process.escalateTermination();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // The order matters: the exit kind and code are read only after finish().
    process.finish();
    run.exit = process.exitKind();
    run.exitCode = process.exitCode();
    return run;
}

// A program that cannot be started throws, which fails the test at once instead of returning a run
// that looks like a bad exit code. The list must not be empty, as its first entry is the program.
ToolRun runProgram(const std::vector<std::string>& argv)
{
    platform::ToolProcess process;
    if (!process.start(windowsCommandLine(argv)))
        throw std::runtime_error("cannot start " + argv.front());
    return finishRun(process);
}

// The options go between the source and the destination, and the destination is the last argument.
ToolRun runTool(const std::string& source, const std::vector<std::string>& options, const std::string& destination)
{
    std::vector<std::string> argv = {toolPath(), "-i", source};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(destination);
    return runProgram(argv);
}

// Splits at line feeds only, so a carriage return stays at the end of its line. A final line feed
// adds no empty line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// u8path() is needed because Windows would read a plain narrow string in its own code page and
// miss names beyond ASCII. Binary mode keeps line ends as they are. A file that cannot be opened
// gives an empty string.
std::string readAll(const std::string& path)
{
    std::ifstream in(fs::u8path(path), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The stream is a temporary, so the file is written and closed by the end of the statement and a
// tool started next can open it. Old content is replaced.
void writeAll(const std::string& path, const std::string& content)
{
    std::ofstream(fs::u8path(path), std::ios::binary) << content;
}

// A fresh folder whose name has a blank and letters beyond ASCII.
class Folder {
public:
    Folder()
    {
        // The process id keeps test programs running side by side apart, and the counter keeps the
        // folders of one program apart.
        static int count = 0;
        const std::string name = "rs tool \xc3\xa9\xe6\x97\xa5 " + std::to_string(::GetCurrentProcessId()) + "-"
                                 + std::to_string(++count);
        m_path = (fs::temp_directory_path() / fs::u8path(name)).u8string();
        // Windows gives process ids out again, so an earlier run may have left a folder of the
        // same name.
        fs::remove_all(fs::u8path(m_path));
        fs::create_directory(fs::u8path(m_path));
    }
    ~Folder()
    {
        // With an error code, remove_all() reports a file still held open there instead of
        // throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(fs::u8path(m_path), ignored);
    }
    std::string file(const std::string& name) const { return m_path + "\\" + name; }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::u8path(m_path)))
            names.push_back(entry.path().filename().u8string());
        // The iterator promises no order. Sorting is by bytes, so "Caf..." comes before "clip
        // ...", and the expected lists in the tests are written in that order.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_path;
};

// A clip made by the Windows FFmpeg: 160x120 MPEG-4 and mono PCM.
void makeClip(const std::string& path, int seconds)
{
    // The length is given to both generators, so picture and sound end together. ASSERT_EQ can
    // only be used because this function returns void.
    const std::string duration = std::to_string(seconds);
    const ToolRun run = runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                "testsrc=size=160x120:rate=25:duration=" + duration, "-f", "lavfi", "-i",
                                "sine=frequency=440:sample_rate=22050:duration=" + duration, "-c:v", "mpeg4",
                                "-c:a", "pcm_s16le", "-f", "avi", path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
}

// Progress, and for the log what was read back: no problem, no error.
bool onlyProgressLines(const std::string& output)
{
    // Accepts 0 to 100 without leading zeros: "progress 7" matches, "progress 07" and "progress
    // 101" do not. The whole line has to match, and since "." does not match a carriage return, a
    // line ending in one fails.
    static const std::regex progress("progress (100|[1-9]?[0-9])|log: .+");
    for (const std::string& line : linesOf(output))
        if (!std::regex_match(line, progress))
            return false;
    return true;
}

const char* const kClip = "clip \xe6\x97\xa5.avi"; // 日

TEST(ToolOnWindows, ConvertsBetweenNamesInAnyScript)
{
    Folder folder;
    makeClip(folder.file(kClip), 1);
    // A second .avi is added to the source's name, so the result can lie in the same folder
    // without being the source itself.
    const std::string video = folder.file(std::string(kClip) + ".avi");
    const std::string sound = folder.file("Caf\xc3\xa9 \xe2\x82\xac.mp3"); // Café €

    ToolRun run = runTool(folder.file(kClip), {"-y", "-b", "360", "-s", "320x240", "-vcodec", "xvid", "-acodec", "mp3",
                                          "-ab", "64"}, video);
    EXPECT_EQ(run.exit, platform::ToolProcess::Exit::Code);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(onlyProgressLines(run.output)) << run.output;
    run = runTool(folder.file(kClip), {"-y", "-ab", "128", "-ar", "44100", "-ac", "2"}, sound);
    EXPECT_EQ(run.exitCode, 0) << run.output;

    // The full listing also shows that no temporary file stayed behind.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"Caf\xc3\xa9 \xe2\x82\xac.mp3", kClip,
                                                          std::string(kClip) + ".avi"}));
    EXPECT_GT(fs::file_size(fs::u8path(video)), 1000u);
    EXPECT_GT(fs::file_size(fs::u8path(sound)), 1000u);
}

// The probe the window reads a queued file's details with: FFmpeg 4.1's
// description read as 5.1's, a name in any script; a file that is no clip
// says so.
TEST(ToolOnWindows, ProbesASource)
{
    Folder folder;
    makeClip(folder.file(kClip), 2);
    ToolRun run = runProgram({toolPath(), "-probe", folder.file(kClip)});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> lines = linesOf(run.output);
    // The lines are compared in full below, so a carriage return left by linesOf() has to go
    // first.
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    // This has to stop the test when it fails, because the lines are then read by index.
    ASSERT_EQ(lines.size(), 4u) << run.output;
    EXPECT_EQ(lines[0], "size: " + std::to_string(fs::file_size(fs::u8path(folder.file(kClip)))));
    // rfind() from position 0 can only match at the start, so this asks whether the line begins
    // with the text. The digits after 2.0 are left open.
    EXPECT_EQ(lines[1].rfind("duration: 2.0", 0), 0u) << lines[1];
    // These two lines repeat what makeClip() asked for: 160x120 at 25 pictures a second, and one
    // channel at 22050 Hz.
    EXPECT_EQ(lines[2], "video: mpeg4 160x120 25.000");
    EXPECT_EQ(lines[3], "audio: pcm_s16le 22050 1");

    writeAll(folder.file("notes.avi"), "not a clip");
    run = runProgram({toolPath(), "-probe", folder.file("notes.avi")});
    EXPECT_EQ(run.exitCode, 1);
    // back() must not be called on an empty list, so the test ends here if nothing was said.
    ASSERT_FALSE(linesOf(run.output).empty());
    EXPECT_EQ(linesOf(run.output).back(), "error: the source is not a sound or video file, or it is damaged");
}

TEST(ToolOnWindows, ReplacesOnlyWithACompleteFile)
{
    Folder folder;
    makeClip(folder.file(kClip), 1);
    const std::string destination = folder.file("out.mp3");
    const std::string old = "the previous conversion";

    // Without -y nothing is overwritten.
    writeAll(destination, old);
    // The source is good, so the missing -y is the only reason to refuse. The refusal has its own
    // exit code, 2, and is the only line printed.
    ToolRun run = runTool(folder.file(kClip), {"-ab", "64"}, destination);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(linesOf(run.output), std::vector<std::string>{"error: destination exists and -y was not given: "
                                                            + destination});
    EXPECT_EQ(readAll(destination), old);

    // A failed conversion leaves the old file and nothing else.
    writeAll(folder.file("broken.avi"), std::string(20000, 'x'));
    // -y is given this time, so the tool may replace the old file, but only once it has a finished
    // one.
    run = runTool(folder.file("broken.avi"), {"-y", "-ab", "64"}, destination);
    EXPECT_EQ(run.exitCode, 1);
    // FFmpeg's own words on the log line, the user's reason last.
    const std::vector<std::string> lines = linesOf(run.output);
    ASSERT_EQ(lines.size(), 2u) << run.output;
    EXPECT_EQ(lines[0].rfind("log: ", 0), 0u) << run.output;
    EXPECT_EQ(lines[1], "error: the source is not a sound or video file, or it is damaged");
    EXPECT_EQ(readAll(destination), old);
    // The listing would show a temporary file of the failed run.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"broken.avi", kClip, "out.mp3"}));

    // With -y a finished conversion takes its place.
    run = runTool(folder.file(kClip), {"-y", "-ab", "64"}, destination);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(readAll(destination), old);
    EXPECT_GT(fs::file_size(fs::u8path(destination)), 1000u);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"broken.avi", kClip, "out.mp3"}));
}

// With -keepdate the result carries the source's modification time (set on
// the file before it is moved into place); without it, the time it was made.
TEST(ToolOnWindows, KeepsTheSourcesFileDateWhenAsked)
{
    Folder folder;
    makeClip(folder.file(kClip), 1);
    // 400 days back is far enough that the source's date cannot be confused with the time of the
    // run.
    const auto sourceTime = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(fs::u8path(folder.file(kClip)), sourceTime);

    ToolRun run = runTool(folder.file(kClip), {"-y", "-ab", "64", "-keepdate"}, folder.file("kept.mp3"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    run = runTool(folder.file(kClip), {"-y", "-ab", "64"}, folder.file("today.mp3"));
    EXPECT_EQ(run.exitCode, 0) << run.output;

    const auto kept = fs::last_write_time(fs::u8path(folder.file("kept.mp3")));
    // File systems store times in steps of different size, so up to a second of difference is
    // allowed.
    EXPECT_LT(std::chrono::abs(kept - sourceTime), std::chrono::seconds(1));
    const auto today = fs::last_write_time(fs::u8path(folder.file("today.mp3")));
    // Later than the source's date by more than 399 days means made within about the last day. A
    // date taken over from the source would fail here.
    EXPECT_GT(today, sourceTime + std::chrono::hours(24 * 399));
}

TEST(ToolOnWindows, StopEndsFfmpegAndLeavesNothing)
{
    Folder folder;
    // The clip's 30 seconds, the enlargement to 1280x960 and H.264 together keep FFmpeg busy long
    // enough.
    makeClip(folder.file(kClip), 30);
    const std::string destination = folder.file("stopped.avi");
    platform::ToolProcess tool;
    // Slow enough that it is still converting when the stop comes.
    ASSERT_TRUE(tool.start(windowsCommandLine({toolPath(), "-i", folder.file(kClip), "-y", "-s", "1280x960",
                                               "-vcodec", "h264", "-sameq", destination})));
    bool stopped = false;
    // finishRun() calls this on each idle round. Once set, stopped makes it return at once, so
    // terminate() is called a single time.
    const ToolRun run = finishRun(tool, [&] {
        if (stopped)
            return;
        // Once FFmpeg writes its temporary file, the conversion is under way.
        for (const std::string& name : folder.entries())
            stopped = stopped || name.find(".part-") != std::string::npos;
        if (stopped)
            tool.terminate();
    });
    // If the conversion ended before its temporary file was seen, no stop was sent. The test then
    // fails here instead of judging an ordinary run.
    ASSERT_TRUE(stopped) << run.output;
    // Exit::Code means the tool ended by itself after the request, which gives it the chance to
    // clean up and to print its last line.
    EXPECT_EQ(run.exit, platform::ToolProcess::Exit::Code) << "ended by force, not by itself";
    EXPECT_EQ(run.exitCode, 5);
    ASSERT_FALSE(linesOf(run.output).empty());
    EXPECT_EQ(linesOf(run.output).back(), "error: conversion stopped");
    // Neither the temporary file nor the destination may remain, only the source.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{kClip});
}

TEST(ToolOnWindows, FindsFfmpegBesideItThenOnThePath)
{
    Folder folder;
    makeClip(folder.file(kClip), 1);
    // A copy of the tool with no FFmpeg beside it.
    fs::create_directory(fs::u8path(folder.file("bin")));
    // The copy gets a folder of its own, so looking beside it finds no FFmpeg. Windows can start
    // it under this name because it goes by a program's content and not by its extension.
    const std::string lonely = folder.file("bin\\avcodec.dll");
    fs::copy_file(fs::u8path(toolPath()), fs::u8path(lonely));

    // A Windows environment variable holds at most 32,767 characters, so with the terminator the
    // old value always fits.
    wchar_t saved[32768];
    // The length is 0 when PATH is not set. The restoring call further down then passes a null
    // pointer, which removes the variable again.
    const DWORD savedLength = ::GetEnvironmentVariableW(L"PATH", saved, 32768);
    const std::string ffmpegFolder = ffmpegPath().substr(0, ffmpegPath().find_last_of('\\'));
    // PATH is changed in the test's own process for the tool to inherit. The change outlasts the
    // call, so the old value is put back after the last run.
    const auto run = [&](const std::string& path, const std::string& destination) {
        ::SetEnvironmentVariableW(L"PATH", platform::toWide(path).c_str());
        return runProgram({lonely, "-i", folder.file(kClip), "-y", "-ab", "64", destination});
    };

    // None of the three entries leads to an FFmpeg: a system folder, a relative one, and the test
    // folder with a backslash at its end.
    ToolRun missing = run("C:\\windows\\system32;relative\\folder;" + folder.file(""), folder.file("a.mp3"));
    EXPECT_EQ(missing.exitCode, 4);
    EXPECT_EQ(linesOf(missing.output), std::vector<std::string>{"error: ffmpeg not found beside the tool or on PATH"});
    // The entry is in quotes, as Windows allows in PATH, and they have to be taken off before the
    // folder is searched.
    ToolRun found = run("C:\\windows\\system32;\"" + ffmpegFolder + "\"", folder.file("b.mp3"));
    EXPECT_EQ(found.exitCode, 0) << found.output;

    ::SetEnvironmentVariableW(L"PATH", savedLength > 0 ? saved : nullptr);
    // There is no a.mp3, so the run without FFmpeg left nothing behind.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"b.mp3", "bin", kClip}));
}

TEST(ToolOnWindows, KeepsConvertingWhenNobodyReadsItsOutput)
{
    Folder folder;
    makeClip(folder.file(kClip), 1);
    const std::string destination = folder.file("out.mp3");
    // The converter has gone: the pipe has no reader from the start.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    // Both ends are made inheritable, so the read end is closed before the tool starts. Otherwise
    // the tool would inherit a reader of its own pipe and its writes would not fail.
    ASSERT_TRUE(::CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
    ::CloseHandle(readEnd);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag Windows ignores the handles set below.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    // CreateProcessW may write into the command line it is given, so it gets a buffer of its own
    // that can be changed.
    std::wstring line = platform::toWide(windowsCommandLine({toolPath(), "-i", folder.file(kClip), "-y", destination}));
    line.push_back(L'\0');
    PROCESS_INFORMATION info{};
    // Handles have to be inherited here, or the tool would have no use of the write end.
    ASSERT_TRUE(::CreateProcessW(platform::toWide(toolPath()).c_str(), line.data(), nullptr, nullptr, TRUE,
                                 DETACHED_PROCESS, nullptr, nullptr, &startup, &info));
    ::CloseHandle(writeEnd);
    ::WaitForSingleObject(info.hProcess, 120000);
    // 99 cannot pass for success if the code is never filled in. If the two minutes run out first,
    // Windows reports the process as still active, 259, and the check below fails as well.
    DWORD code = 99;
    ::GetExitCodeProcess(info.hProcess, &code);
    ::CloseHandle(info.hProcess);
    ::CloseHandle(info.hThread);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{kClip, "out.mp3"}));
}

} // namespace
