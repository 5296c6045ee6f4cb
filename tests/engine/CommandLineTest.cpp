// Every character of the tool command line.
#include "engine/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Checks, character by character, the text that BuildCommandLine and BuildOptionString make from a
// ConverterSettings. Small builders return settings by value and the tables pass them on, so each
// test works on its own copies and no state carries from one case to the next. Full lines are
// compared with literals to fix quoting, blanks and option order, while single options are checked
// on otherwise default settings. Because the expected texts are exact, an added blank or a moved
// option fails a test even where the tool would read the line the same way.
ConverterSettings paths(const std::string& source = "/in/clip.avi", const std::string& dest = "/out/clip.avi.wmv")
{
    ConverterSettings s;
    s.SourceFile = source;
    s.DestFile = dest;
    return s;
}

// One row of the full-line table. The overwrite choice stands beside the settings because
// BuildCommandLine takes it as a separate argument, and the name is there to identify a failing
// row.
struct Case {
    const char* name;
    ConverterSettings settings;
    bool overWrite;
    const char* expected;
};

ConverterSettings example()
{
    ConverterSettings s = paths();
    s.VideoBitrate = "1500";
    s.VideoFrameRate = "29.97";
    s.VideoSize = "320x240";
    s.VideoCodec = "wmv2";
    s.AudioBitrate = "128";
    s.AudioSamples = "48000";
    s.AudioChannels = "2";
    return s;
}

// Gives each text field a different value, so two options that swapped their values would show in
// the compared line. ThoroughCheck and KeepFileDate stay off: the tests for those two switch them
// on later and expect this result as an unchanged prefix.
ConverterSettings everything()
{
    ConverterSettings s = paths("/s", "/d");
    s.VideoBitrate = "b";
    s.VideoFrameRate = "r";
    s.VideoSize = "s";
    s.VideoCodec = "vc";
    s.VideoFourCCTag = "vt";
    s.VideoAspectRatio = "a";
    s.VideoBitrateTolerance = "bt";
    s.ForceFormat = "f";
    s.TargetFormat = "t";
    s.RateControlBuffer = "bs";
    s.GroupOfPictureSize = "g";
    s.VideoQuantiserScale = "q";
    s.MaxVideoBitrate = "m";
    s.DeInterlace = true;
    s.SameQuality = true;
    s.AudioCodec = "ac";
    s.AudioFourCCTag = "at";
    s.AudioBitrate = "ab";
    s.AudioSamples = "ar";
    s.AudioChannels = "ch";
    return s;
}

// Takes the settings by value, so the caller's object stays as it was. The member pointer lets a
// table name the field to set as plain data.
ConverterSettings with(ConverterSettings s, std::string ConverterSettings::*field, const char* value)
{
    s.*field = value;
    return s;
}

ConverterSettings withFlag(ConverterSettings s, bool ConverterSettings::*field)
{
    s.*field = true;
    return s;
}

// Holds neither a blank nor a quote, so the expected lines start with it unquoted.
const std::string kTool = "/prog/avcodec.dll";

TEST(CommandLine, BuildsEveryCharacter)
{
    using S = ConverterSettings;
    // Paths are quoted in every row, option values in none. A one-blank value therefore leaves
    // three blanks after -b: the separator, the value and the next separator. Backslashes are
    // doubled only where a quote follows, be it one in the text or the closing one: two
    // backslashes before a quote become five, 2 x 2 plus the one that escapes the quote, while the
    // inner one in a\b stays single.
    const Case cases[] = {
        {"example", example(), true,
         "/prog/avcodec.dll -i \"/in/clip.avi\" -y -b 1500 -r 29.97 -s 320x240 -vcodec wmv2 -ab 128 -ar 48000 -ac 2 \"/out/clip.avi.wmv\""},
        {"no options", paths(), false, "/prog/avcodec.dll -i \"/in/clip.avi\" \"/out/clip.avi.wmv\""},
        {"overwrite only", paths(), true, "/prog/avcodec.dll -i \"/in/clip.avi\" -y \"/out/clip.avi.wmv\""},
        {"everything in order", everything(), true,
         "/prog/avcodec.dll -i \"/s\" -y -b b -r r -s s -vcodec vc -vtag vt -aspect a -bt bt -f f -target t "
         "-bufsize bs -g g -qscale q -maxrate m -deinterlace -sameq -acodec ac -atag at -ab ab -ar ar -ac ch \"/d\""},
        {"everything without -y", everything(), false,
         "/prog/avcodec.dll -i \"/s\" -b b -r r -s s -vcodec vc -vtag vt -aspect a -bt bt -f f -target t "
         "-bufsize bs -g g -qscale q -maxrate m -deinterlace -sameq -acodec ac -atag at -ab ab -ar ar -ac ch \"/d\""},
        {"one-blank value", with(paths(), &S::VideoBitrate, " "), false,
         "/prog/avcodec.dll -i \"/in/clip.avi\" -b   \"/out/clip.avi.wmv\""},
        {"value with blanks stays unquoted", with(paths(), &S::VideoSize, "320 x 240"), false,
         "/prog/avcodec.dll -i \"/in/clip.avi\" -s 320 x 240 \"/out/clip.avi.wmv\""},
        // Else the quote would open a group that runs into the destination.
        {"quote in a value escaped, blanks still split", with(paths(), &S::VideoCodec, "a\"b c\\\""), false,
         "/prog/avcodec.dll -i \"/in/clip.avi\" -vcodec a\\\"b c\\\\\\\" \"/out/clip.avi.wmv\""},
        {"quote in source", paths("/in/a\"b.avi", "/out/x"), false,
         "/prog/avcodec.dll -i \"/in/a\\\"b.avi\" \"/out/x\""},
        {"backslashes before a quote", paths("/in/a\\\\\"b", "/out/x"), false,
         "/prog/avcodec.dll -i \"/in/a\\\\\\\\\\\"b\" \"/out/x\""},
        {"trailing backslash", paths("/in/dir\\", "/out/x\\"), false,
         "/prog/avcodec.dll -i \"/in/dir\\\\\" \"/out/x\\\\\""},
        {"inner backslash kept", paths("/in/a\\b", "/out/x"), false,
         "/prog/avcodec.dll -i \"/in/a\\b\" \"/out/x\""},
        {"single separator source", paths("/", "/out/.mp3"), true,
         "/prog/avcodec.dll -i \"/\" -y \"/out/.mp3\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildCommandLine(kTool, c.settings, c.overWrite), c.expected) << c.name;
}

TEST(CommandLine, EachSettingInItsPlace)
{
    using S = ConverterSettings;
    struct Row {
        std::string S::*field;
        const char* option;
    };
    // Each option text ends in a blank, so that appending the value and the closing blank gives
    // the whole expected string. The order of the options is not tested here but by the
    // "everything" rows above.
    const Row rows[] = {
        {&S::VideoBitrate, "-b "},       {&S::VideoFrameRate, "-r "},       {&S::VideoSize, "-s "},
        {&S::VideoCodec, "-vcodec "},    {&S::VideoFourCCTag, "-vtag "},    {&S::VideoAspectRatio, "-aspect "},
        {&S::VideoBitrateTolerance, "-bt "}, {&S::ForceFormat, "-f "},      {&S::TargetFormat, "-target "},
        {&S::RateControlBuffer, "-bufsize "}, {&S::GroupOfPictureSize, "-g "}, {&S::VideoQuantiserScale, "-qscale "},
        {&S::MaxVideoBitrate, "-maxrate "}, {&S::AudioCodec, "-acodec "},   {&S::AudioFourCCTag, "-atag "},
        {&S::AudioBitrate, "-ab "},      {&S::AudioSamples, "-ar "},        {&S::AudioChannels, "-ac "},
    };
    for (const Row& r : rows) {
        // With VideoBitrate set to "V" the result is "-b V ", closing blank included.
        EXPECT_EQ(BuildOptionString(with(S(), r.field, "V"), false), std::string(r.option) + "V ") << r.option;
        // An empty value means the option is left out whole. A bare -b would take the next word on
        // the line as its value.
        EXPECT_EQ(BuildOptionString(with(S(), r.field, ""), false), "") << r.option;
    }
    EXPECT_EQ(BuildOptionString(withFlag(S(), &S::DeInterlace), false), "-deinterlace ");
    EXPECT_EQ(BuildOptionString(withFlag(S(), &S::SameQuality), false), "-sameq ");
    // The two paths never appear among the options.
    EXPECT_EQ(BuildOptionString(paths(), false), "");
}

// The tool's thorough check comes after every other option; off, the line is as it always was.
TEST(CommandLine, ThoroughCheckIsTheLastOption)
{
    ConverterSettings s = everything();
    // Built with -y and before the flag is set, so the comparison also shows that the flag changes
    // nothing in front of it.
    const std::string plain = BuildOptionString(s, true);
    s.ThoroughCheck = true;
    EXPECT_EQ(BuildOptionString(s, true), plain + "-fullcheck ");
    EXPECT_EQ(BuildOptionString(withFlag(ConverterSettings(), &ConverterSettings::ThoroughCheck), false), "-fullcheck ");
}

// Keeping the file date comes last; off, the line is as it always was.
TEST(CommandLine, KeepFileDateComesLast)
{
    ConverterSettings s = everything();
    // The thorough check is on as well, which fixes the order of the last two: -fullcheck, then
    // -keepdate.
    s.ThoroughCheck = true;
    const std::string plain = BuildOptionString(s, true);
    s.KeepFileDate = true;
    EXPECT_EQ(BuildOptionString(s, true), plain + "-keepdate ");
    EXPECT_EQ(BuildOptionString(withFlag(ConverterSettings(), &ConverterSettings::KeepFileDate), false), "-keepdate ");
}

TEST(CommandLine, ToolPathQuotedOnlyWhenItMustBe)
{
    EXPECT_EQ(BuildCommandLine("/my prog/avcodec.dll", paths("/s", "/d"), false),
              "\"/my prog/avcodec.dll\" -i \"/s\" \"/d\"");
    // A quote in the path is enough to have it quoted, even without a blank.
    EXPECT_EQ(BuildCommandLine("/a\"b/avcodec.dll", paths("/s", "/d"), false),
              "\"/a\\\"b/avcodec.dll\" -i \"/s\" \"/d\"");
    // An empty tool path gets no quotes, so the line starts with the blank that separates it from
    // -i.
    EXPECT_EQ(BuildCommandLine("", paths("/s", "/d"), false), " -i \"/s\" \"/d\"");
}

} // namespace
