// The command line the tool writes for FFmpeg on Windows, where FFmpeg splits
// it again by the system's rules.
#include "WindowsCommandLine.h"

#include "platform/CommandLineSplit.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/WideText.h"

#include <windows.h>
#include <shellapi.h>
#endif

namespace {

using Args = std::vector<std::string>;

// Backslashes are special only in front of a quote. The argument a\"b shows both rules: its
// backslash is doubled and its quote gets one more, which makes three before the quote.
TEST(WindowsCommandLine, QuotesOnlyWhatNeedsIt)
{
    const struct {
        Args args;
        const char* line;
    } cases[] = {
        {{"C:\\ff\\ffmpeg.exe", "-i", "file:C:\\in.avi"}, "C:\\ff\\ffmpeg.exe -i file:C:\\in.avi"},
        {{"C:\\my ff\\ffmpeg.exe", "a b"}, "\"C:\\my ff\\ffmpeg.exe\" \"a b\""},
        {{"p", ""}, "p \"\""},
        {{"p", "C:\\dir\\"}, "p C:\\dir\\"},            // no quote follows: backslashes as they are
        {{"p", "C:\\my dir\\"}, "p \"C:\\my dir\\\\\""}, // doubled before the closing quote
        {{"p", "a\"b"}, "p \"a\\\"b\""},
        {{"p", "a\\\"b"}, "p \"a\\\\\\\"b\""},
        {{"p", "tab\there"}, "p \"tab\there\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowsCommandLine(c.args), c.line);
}

#ifdef _WIN32
Args systemSplit(const std::string& line)
{
    int count = 0;
    // The result is one block holding the array and its strings, so a single LocalFree releases
    // it. On failure it is null: the loop is skipped and freeing null does nothing.
    wchar_t** wide = ::CommandLineToArgvW(platform::toWide(line).c_str(), &count);
    Args args;
    for (int i = 0; wide && i < count; ++i)
        args.push_back(platform::fromWide(wide[i]));
    ::LocalFree(wide);
    return args;
}
#endif

TEST(WindowsCommandLine, SplitsBackIntoTheSameArguments)
{
    const char* awkward[] = {
        "", " ", "plain", "a b", "\"", "\"\"", "a\"b c", "\\", "\\\\", "a\\", "a b\\", "a b\\\\", "\\\"",
        "\\\\\"x y", "file:C:\\Out Folder\\.clip.part-ab12cd.mp3", "-vf", "scale=320:240,setsar=1",
        "x\ty", "caf\xc3\xa9 \xe6\x97\xa5", "%d frames",
    };
    // Windows reads the program name by a simpler rule without backslash escapes, so a path with
    // and without a blank is tried.
    for (const char* program : {"C:\\ff\\ffmpeg.exe", "C:\\Program Files\\ff\\ffmpeg.exe"}) {
        for (const char* argument : awkward) {
            // The awkward argument stands in the middle and at the end, so a wrong quote would
            // swallow -y or lose the last word.
            const Args args = {program, "-i", argument, "-y", argument};
            const std::string line = windowsCommandLine(args);
            EXPECT_EQ(platform::splitCommandLine(line), args) << line;
#ifdef _WIN32
            EXPECT_EQ(systemSplit(line), args) << line;
#endif
        }
    }
}

} // namespace
