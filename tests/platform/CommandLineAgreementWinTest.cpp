// Windows programs split their command line themselves (CommandLineToArgvW
// is the system's rule); our own splitting, with which the tool reads the
// converter's line and which the POSIX build uses, must agree with it on every
// line the converter writes.
#include "engine/CommandLine.h"
#include "platform/CommandLineSplit.h"
#include "platform/WideText.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

namespace {

std::vector<std::string> systemSplit(const std::string& line)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(platform::toWide(line).c_str(), &count);
    std::vector<std::string> args;
    for (int i = 0; wide && i < count; ++i)
        args.push_back(platform::fromWide(wide[i]));
    ::LocalFree(wide);
    return args;
}

ConverterSettings settingsFor(const std::string& source, const std::string& destination)
{
    ConverterSettings s;
    s.SourceFile = source;
    s.DestFile = destination;
    s.VideoBitrate = "1500";
    s.VideoFrameRate = "29.97";
    s.VideoSize = "320x240";
    s.SameQuality = true;
    s.AudioCodec = "mp3";
    return s;
}

TEST(CommandLineAgreement, OnEveryLineTheConverterWrites)
{
    const char* tools[] = {
        "C:\\PROGRA~1\\REELSH~1\\avcodec.dll", // the short form: no blank, unquoted
        "C:\\Program Files\\Reelshift\\avcodec.dll", // no short form to be had: quoted
        "\\\\server\\share\\avcodec.dll",
    };
    const char* paths[] = {
        "C:\\Media\\clip.avi",
        "C:\\My Videos\\holiday clip.avi",
        "C:\\Media\\",                   // a trailing backslash before the closing quote
        "C:\\Media\\\\",
        "\\\\server\\share\\a b\\c.avi",
        "C:\\a\\\\b\\\\\\c",             // runs of backslashes not before a quote
        "C:\\say \"hi\" -f mp3 \\",      // quotes cannot be in Windows names, but the line still holds
        "C:\\x\\\"y z\\",
        "C:\\tab\there.avi",
        "C:\\Vid\xc3\xa9os\\\xe6\x97\xa5\xe6\x9c\xac.avi", // Vidéos\日本.avi
        "",
    };
    for (const char* tool : tools) {
        for (const char* source : paths) {
            for (const char* destination : {"C:\\Out\\clip.avi.mp3", "C:\\Out Folder\\x\\"}) {
                for (bool overWrite : {false, true}) {
                    const std::string line =
                        BuildCommandLine(tool, settingsFor(source, destination), overWrite);
                    EXPECT_EQ(platform::splitCommandLine(line), systemSplit(line)) << line;
                    EXPECT_EQ(platform::splitProgramCommandLine(line), systemSplit(line)) << line;
                }
            }
        }
    }
}

TEST(CommandLineAgreement, OnCustomValuesWithBlanks)
{
    // Custom settings are written unquoted: a value with blanks splits, and
    // both sides must split it alike.
    ConverterSettings s = settingsFor("C:\\in.avi", "C:\\out.avi");
    s.VideoSize = "320 x 240";
    s.VideoCodec = " ";
    s.AudioBitrate = "\t128 ";
    const std::string line = BuildCommandLine("C:\\avcodec.dll", s, true);
    EXPECT_EQ(platform::splitCommandLine(line), systemSplit(line)) << line;
    EXPECT_EQ(platform::splitProgramCommandLine(line), systemSplit(line)) << line;
}

TEST(CommandLineAgreement, OnTheProgramsName)
{
    // The name has no escapes: a backslash before its closing quote stays.
    for (const char* line : {"C:\\avcodec.dll -i x", "\"C:\\my dir\\avcodec.dll\" -i \"a b\" y",
                             "\"C:\\dir\\\\\" x", "\"C:\\a b\"x y", "C:\\a\\\"b c", "\"unclosed name",
                             "C:\\tab\\t.exe\targ"}) {
        EXPECT_EQ(platform::splitProgramCommandLine(line), systemSplit(line)) << line;
    }
}

} // namespace
