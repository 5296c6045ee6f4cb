/*
 * Runs conversions through a real ProfileConverter and AVC with a fake tool, and compares the
 * argument list the tool recorded with the one written down here. The rows from rows() drive one
 * parameterized test: a row fills the fake host, ConvertWithProfile looks up the name and sets the
 * converter, runToComplete ticks it to its end, and the recorded arguments are checked. The single
 * tests below cover unknown names, settings left over from an earlier call, names given by the
 * host, the extra switches and a host without a converter. The host has to be filled before
 * ConvertWithProfile is called, and the tool installed before a run can start.
 */
#include "ProfileRun.h"

#include "platform/PathSeparator.h"
#include "profiles/ProfileTable.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The blank in the folder name matters: the source path is expected as one element of the argument
// list, so a path split at its blank fails the comparison.
const std::string kDir = "/home/user/My Videos";
const std::string kOut = "/home/user/Converted";
// The converter joins folder and name with the platform's separator.
const std::string kSep(1, platform::kPathSeparator);

// One case of the parameterized test: what the host offers, and what the tool and the converter
// must show afterwards. A row made with defaults converts clip.avi from kDir into kOut.
struct Row {
    std::string label;
    std::string profile;
    std::string extension; // expected OutputExtension
    std::string options;   // expected tool options, blank-separated
    CustomValues custom;
    std::string directory = kDir;
    std::string fileName = "clip.avi";
    std::string folder = kOut;
    // Built from kDir and the literal name, not from directory and fileName, so a row that changes
    // either of those has to set source as well.
    std::string source = kDir + kSep + "clip.avi";
    std::string outputFileName; // defaults to clip.avi + extension
    std::string dest;           // defaults to the folder, the separator and the output file name
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a failing
// row, where it would otherwise dump the bytes of the struct.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.label;
}

// Builds a row for a built-in profile; host values, source and custom settings stay at their
// defaults, and the two output names stay empty until rows() fills them in.
Row fixed(const std::string& label, const std::string& profile, const std::string& extension,
          const std::string& options)
{
    Row row;
    row.label = label;
    row.profile = profile;
    row.extension = extension;
    row.options = options;
    return row;
}

// The window's first-start custom values.
CustomValues defaultCustom()
{
    CustomValues c;
    c.extension = ".avi";
    c.videoSize = "320x240";
    c.frameRate = "29.97";
    c.videoBitrate = "360";
    c.videoCodec = "mpeg4";
    c.audioCodec = "mp2";
    c.audioBitrate = "128";
    c.audioSamples = "44100";
    c.stereo = true;
    return c;
}

// Builds a row for the custom profile. The expected extension is taken from the values themselves,
// so it is expected back exactly as entered, with or without a dot.
Row custom(const std::string& label, const CustomValues& values, const std::string& options)
{
    Row row = fixed(label, "Custom Format", values.extension, options);
    row.custom = values;
    return row;
}

// Builds the whole table: the built-in profiles, then the custom settings, then unusual folders
// and selections. Output names left empty are filled in at the end.
std::vector<Row> rows()
{
    // Position counts here: entry i belongs to profileNames()[i + 1], because "Custom Format"
    // heads that list and has no row in this block. A new profile goes in at the same place in
    // both, or CoverEveryProfile fails.
    std::vector<Row> r = {
        fixed("DivXCompatible", "AVI (MPEG4-DivX-Compatible)", ".avi",
              "-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -deinterlace -sameq -ab 48 -ar 22050 -ac 2"),
        fixed("DivXBest", "AVI (MPEG4-DivX-Best Quality)", ".avi",
              "-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -deinterlace -sameq -ac 2"),
        fixed("XviDCompatible", "AVI (MPEG4-XviD-Compatible)", ".avi",
              "-y -b 360 -r 29.97 -s 320x240 -vcodec xvid -deinterlace -sameq -ab 48 -ar 22050 -ac 2"),
        fixed("XviDBest", "AVI (MPEG4-XviD-Best Quality)", ".avi",
              "-y -b 360 -r 29.97 -s 320x240 -vcodec xvid -deinterlace -sameq -ac 2"),
        fixed("iPodVideo", "iPOD Video (320x240) MPEG4", ".mpg",
              "-y -b 512 -s 320x240 -vcodec mpeg4 -aspect 4:3 -acodec aac -ab 64 -ar 44100 -ac 2"),
        fixed("iPodVideo2", "iPOD Video2 (640x480) MPEG4", ".mpg",
              "-y -b 1200 -s 640x480 -vcodec mpeg4 -aspect 4:3 -acodec aac -ab 80 -ar 44100 -ac 2"),
        fixed("iPhone", "iPhone Video", ".mpg",
              "-y -b 1200 -s 320x240 -vcodec mpeg4 -aspect 4:3 -acodec aac -ab 80 -ar 44100 -ac 2"),
        fixed("iPodNano", "iPOD Nano (MP3)", ".mp3", "-y -acodec mp3"),
        fixed("iPodMini", "iPOD Mini (MP3)", ".mp3", "-y -acodec mp3"),
        fixed("iPodShuffle", "iPOD Shuffle (MP3)", ".mp3", "-y -acodec mp3"),
        fixed("MpegMax", "MPEG (Max Compatible)", ".mpg",
              "-y -r 29.97 -vcodec mpeg1video -deinterlace -sameq -ar 44100 -ac 2"),
        fixed("MpegBest", "MPEG (Best Quality)", ".mpg",
              "-y -r 29.97 -vcodec mpeg1video -deinterlace -sameq -ac 2"),
        fixed("WmvCompatible", "WMV(WindowsMedia-Compatible)", ".wmv",
              "-y -vcodec wmv2 -deinterlace -sameq -ar 44100 -ac 2"),
        fixed("WmvBest", "WMV(WindowsMedia-Best Quality)", ".wmv", "-y -vcodec wmv2 -deinterlace -sameq -ac 2"),
        fixed("RealMedia", "RM (RealONE/RealPlayer)", ".rm", "-y -vcodec rv20 -deinterlace -sameq -ar 44100 -ac 2"),
        fixed("QuickTime", "QuickTime MOV", ".mov",
              "-y -b 360 -r 29.97 -s 320x240 -deinterlace -sameq -acodec aac -ab 48 -ar 44100 -ac 2"),
        fixed("Flv", "FLV (Flash Live Video)", ".flv",
              "-y -b 360 -r 25 -s 352x288 -vcodec h263 -acodec mp3 -ab 64 -ar 22050 -ac 1"),
        fixed("PspNormal", "Sony PSP (Normal)", ".avi",
              "-y -b 512 -r 29.97 -s 368x208 -vcodec xvid -acodec aac -ab 64 -ar 24000 -ac 2"),
        fixed("PspExcellent", "Sony PSP (Excellent Quality)", ".avi",
              "-y -b 768 -r 29.97 -s 368x208 -vcodec xvid -acodec aac -ab 64 -ar 24000 -ac 2"),
        fixed("PspMinimal", "Sony PSP (Minimal Size)", ".avi",
              "-y -b 216 -r 29.97 -s 160x112 -vcodec xvid -acodec aac -ab 64 -ar 24000 -ac 2"),
        fixed("PspAvc", "Sony PSP (PSP AVC)", ".avi",
              "-y -b 400 -r 29.97 -s 368x208 -vcodec h264 -bufsize 128 -g 250 -qscale 25 -maxrate 1500 "
              "-acodec aac -ab 128 -ar 48000 -ac 2"),
        fixed("ZuneMpeg4", "Zune MPEG-4 Video", ".avi",
              "-y -b 1500 -r 29.97 -s 320x240 -vcodec mpeg4 -acodec aac -ab 128 -ar 48000 -ac 2"),
        fixed("ZuneAvc", "Zune MPEG-4 AVC", ".avi",
              "-y -b 1500 -r 29.97 -s 320x240 -vcodec h264 -bufsize 128 -g 250 -qscale 25 -maxrate 1500 "
              "-acodec aac -ab 64 -ar 48000 -ac 2"),
        fixed("ZuneWmv", "Zune WMV", ".wmv",
              "-y -b 1500 -r 29.97 -s 320x240 -vcodec wmv2 -acodec mp3 -ab 128 -ar 48000 -ac 2"),
        fixed("Mobile3gp", "3GP (for Mobile)", ".3gp",
              "-y -b 120 -r 11 -s 176x144 -vcodec h263 -bt 60 -acodec amr_nb -ab 48 -ar 8000 -ac 1"),
        fixed("Mobile3g2", "3G2 (for Mobile)", ".3g2",
              "-y -b 120 -r 11 -s 176x144 -vcodec mpeg4 -bt 60 -acodec amr_nb -ab 48 -ar 8000 -ac 1"),
        fixed("Wave", "WAVE Sound (WAV)", ".wav", "-y -f wav -acodec pcm_s16le -ab 128 -ar 41000 -ac 2"),
        fixed("Mp3", "MP3 Sound (MP3)", ".mp3", "-y -f mp3 -acodec mp3 -ab 128 -ar 44100 -ac 2"),
    };

    r.push_back(custom("CustomDefaults", defaultCustom(),
                       "-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -acodec mp2 -ab 128 -ar 44100 -ac 2"));
    {
        // With mono in place of stereo the line ends in "-ac 1" instead of "-ac 2". Both check
        // boxes are on, and "-deinterlace" is expected ahead of "-sameq" and before the audio
        // options.
        CustomValues c = defaultCustom();
        c.stereo = false;
        c.mono = true;
        c.matchQuality = 1;
        c.removeInterlace = 1;
        r.push_back(custom("CustomMonoBothFlags", c,
                           "-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -deinterlace -sameq -acodec mp2 -ab 128 "
                           "-ar 44100 -ac 1"));
    }
    {
        // Each check box sets its own flag.
        CustomValues c = defaultCustom();
        c.matchQuality = 1;
        r.push_back(custom("CustomMatchQualityOnly", c,
                           "-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -sameq -acodec mp2 -ab 128 -ar 44100 -ac 2"));
    }
    {
        // Grayed check boxes do not count; neither channel option selected.
        CustomValues c = defaultCustom();
        // Only the value 1 turns a check box into a switch, so 2 gives neither "-sameq" nor
        // "-deinterlace". With stereo off and mono never set, "-ac" is missing altogether rather
        // than sent with some default.
        c.stereo = false;
        c.matchQuality = 2;
        c.removeInterlace = 2;
        r.push_back(custom("CustomGrayedNoChannels", c,
                           "-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -acodec mp2 -ab 128 -ar 44100"));
    }
    {
        // The extension is appended as it stands and no dot is added: "clip.avi" and "wmv" make
        // "clip.aviwmv". The name is spelled out so that the expectation does not rest on the same
        // joining as the loop below.
        CustomValues c = defaultCustom();
        c.extension = "wmv";
        c.videoCodec = "wmv2";
        Row row = custom("CustomExtensionWithoutDot", c,
                         "-y -b 360 -r 29.97 -s 320x240 -vcodec wmv2 -acodec mp2 -ab 128 -ar 44100 -ac 2");
        row.outputFileName = "clip.aviwmv";
        row.dest = kOut + kSep + "clip.aviwmv";
        r.push_back(row);
    }
    {
        // An empty text drops the option together with its value: "-b 360" and "-r 29.97" vanish,
        // and the rest keeps its order. A bare "-b" would make the tool take the next word as its
        // value.
        CustomValues c = defaultCustom();
        c.videoBitrate.clear();
        c.frameRate.clear();
        r.push_back(custom("CustomEmptyBitrateAndFrameRate", c,
                           "-y -s 320x240 -vcodec mpeg4 -acodec mp2 -ab 128 -ar 44100 -ac 2"));
    }
    // "-y" does not depend on the custom values, so it is what remains when none of them is set.
    r.push_back(custom("CustomAllEmpty", CustomValues(), "-y"));

    // A queue entry clip.avi in /in, output folder /out.
    {
        Row row = fixed("NanoInOut", "iPOD Nano (MP3)", ".mp3", "-y -acodec mp3");
        row.directory = "/in";
        row.folder = "/out";
        row.source = "/in" + kSep + "clip.avi";
        row.outputFileName = "clip.avi.mp3";
        row.dest = "/out" + kSep + "clip.avi.mp3";
        r.push_back(row);
    }
    {
        // The separator is added even when the folder already ends in one, so with "/" as
        // separator the destination reads "/prog/Media//clip.avi.mp3".
        Row row = fixed("FolderEndingInSeparator", "iPOD Nano (MP3)", ".mp3", "-y -acodec mp3");
        row.folder = "/prog/Media/";
        row.dest = "/prog/Media/" + kSep + "clip.avi.mp3";
        r.push_back(row);
    }
    {
        // Without a selection the folder and the name are both empty, and the joined source is
        // just the separator. The conversion still runs, with ".mp3" as the whole output name.
        Row row = fixed("NothingSelected", "MP3 Sound (MP3)", ".mp3", "-y -f mp3 -acodec mp3 -ab 128 -ar 44100 -ac 2");
        row.directory.clear();
        row.fileName.clear();
        row.source = kSep;
        row.outputFileName = ".mp3";
        row.dest = kOut + kSep + ".mp3";
        r.push_back(row);
    }

    // The rows are changed in place, hence the reference. The name has to be settled first because
    // the destination is built from it: for iPodNano "clip.avi" and ".mp3" give "clip.avi.mp3",
    // which then goes behind kOut and the separator.
    for (Row& row : r) {
        if (row.outputFileName.empty())
            row.outputFileName = row.fileName + row.extension;
        if (row.dest.empty())
            row.dest = row.folder + kSep + row.outputFileName;
    }
    return r;
}

class ProfileTableRun : public ::testing::TestWithParam<Row> {};

TEST_P(ProfileTableRun, ToolReceivesTheProfileSettings)
{
    const Row& row = GetParam();
    ProfileRun run;
    run.folder.installFakeTool();
    run.host.custom = row.custom;
    run.host.directory = row.directory;
    run.host.fileName = row.fileName;
    run.host.folder = row.folder;

    run.profiles.ConvertWithProfile(row.profile);
    ASSERT_TRUE(run.runToComplete());

    // The whole list is compared, so a missing, additional or misplaced argument fails. The order
    // is the tool's path, "-i" with the source, the options, and the destination last.
    std::vector<std::string> expected = {run.toolPath(), "-i", row.source};
    for (const std::string& word : words(row.options))
        expected.push_back(word);
    expected.push_back(row.dest);
    EXPECT_EQ(run.recordedArguments(), expected);
    EXPECT_EQ(run.profiles.OutputExtension(), row.extension);
    EXPECT_EQ(run.profiles.OutputFileName(), row.outputFileName);
    EXPECT_TRUE(run.host.messages.empty());
    EXPECT_TRUE(run.errors.empty());
    EXPECT_EQ(run.completes, 1);
}

// The fixed rows come first, in list order, so every profile is here once.
TEST(ProfileTableRows, CoverEveryProfile)
{
    const std::vector<Row> all = rows();
    std::vector<std::string> fixedNames{"Custom Format"};
    // Writing i + 1 < size instead of i < size - 1 keeps the unsigned arithmetic from wrapping
    // round on an empty list. With 29 names the loop reads rows 0 to 27.
    for (size_t i = 0; i + 1 < profileNames().size(); ++i)
        fixedNames.push_back(all[i].profile);
    EXPECT_EQ(fixedNames, profileNames());
}

// The label becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores; the profile names, with their blanks and brackets, would not
// do.
INSTANTIATE_TEST_SUITE_P(AllProfiles, ProfileTableRun, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.label; });

// The near misses show that the lookup is exact: other case, a blank before or after, a mere
// beginning of a name and the empty text are all unknown.
TEST(ConvertWithProfile, UnknownNameShowsTheMessageAndStartsNothing)
{
    for (const std::string name :
         {"mp3 sound (mp3)", "MP3 Sound (MP3) ", " MP3 Sound (MP3)", "", "Custom format", "MP3 Sound"}) {
        SCOPED_TRACE('"' + name + '"');
        ProfileRun run;
        run.folder.installFakeTool();

        run.profiles.ConvertWithProfile(name);

        // This has to be an assertion that stops the test, because the next lines read
        // messages[0].
        ASSERT_EQ(run.host.messages.size(), 1u);
        EXPECT_EQ(run.host.messages[0].first, "Error: " + name + " is not defined.");
        EXPECT_EQ(run.host.messages[0].second, "Not Supported");
        EXPECT_FALSE(run.timer.isEnabled());
        EXPECT_TRUE(run.recordedArguments().empty());
        EXPECT_TRUE(run.errors.empty());
        EXPECT_EQ(run.profiles.OutputExtension(), "");
        EXPECT_EQ(run.profiles.OutputFileName(), "");

        // Nothing was assigned either: a bare run carries no option at all.
        run.avc.SourceFile("/a/b.avi");
        run.avc.DestFile("/c/d.avi");
        run.avc.ConvertMedia(false);
        ASSERT_TRUE(run.runToComplete());
        EXPECT_EQ(run.recordedArguments(),
                  (std::vector<std::string>{run.toolPath(), "-i", "/a/b.avi", "/c/d.avi"}));
    }
}

// The message is put together from "Error: ", the name and " is not defined.", so an empty name
// leaves two blanks side by side. The text is written out here, while the test above joins it from
// the name.
TEST(ConvertWithProfile, EmptyNameMessageHasTwoBlanksInARow)
{
    ProfileRun run;
    run.profiles.ConvertWithProfile("");
    ASSERT_EQ(run.host.messages.size(), 1u);
    EXPECT_EQ(run.host.messages[0].first, "Error:  is not defined.");
}

TEST(ConvertWithProfile, UnknownNameForgetsTheLatestOutputName)
{
    ProfileRun run;
    run.folder.installFakeTool();
    run.profiles.ConvertWithProfile("MP3 Sound (MP3)");
    ASSERT_TRUE(run.runToComplete());
    // Makes sure there is a name to forget; otherwise the empty results below would prove nothing.
    ASSERT_EQ(run.profiles.OutputFileName(), "clip.avi.mp3");

    run.profiles.ConvertWithProfile("MP3");
    EXPECT_EQ(run.profiles.OutputExtension(), "");
    EXPECT_EQ(run.profiles.OutputFileName(), "");
}

// The first conversion never starts (no tool yet), so the converter still holds
// its settings when the second profile is applied.
TEST(ConvertWithProfile, SecondCallKeepsWhatTheFirstAssigned)
{
    struct Case {
        std::string first;
        std::string second;
        CustomValues custom;
        std::string options;
    };
    CustomValues bare; // empty texts still overwrite; channels and flags unset do not
    bare.extension = ".avi";
    bare.audioCodec = "mp2";
    // The options are the merged result. In the first case iPod Nano assigns just the audio codec:
    // "aac" becomes "mp3", while "-ab 128" and the video settings stay from the PSP profile. In
    // the second the empty custom texts wipe bitrate, frame rate, size, video codec and the audio
    // rates, "mp2" is set, and "-deinterlace -sameq" and "-ac 2" survive.
    const std::vector<Case> cases = {
        {"Sony PSP (PSP AVC)", "iPOD Nano (MP3)", CustomValues(),
         "-y -b 400 -r 29.97 -s 368x208 -vcodec h264 -bufsize 128 -g 250 -qscale 25 -maxrate 1500 "
         "-acodec mp3 -ab 128 -ar 48000 -ac 2"},
        {"AVI (MPEG4-XviD-Compatible)", "Custom Format", bare, "-y -deinterlace -sameq -acodec mp2 -ac 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " then " + c.second);
        ProfileRun run;
        run.host.custom = c.custom;

        run.profiles.ConvertWithProfile(c.first);
        // The failed start is a precondition of this test: a finished run would clear the
        // settings, and nothing would be left for the second profile to build on.
        ASSERT_EQ(run.errors, std::vector<std::string>{"Unable to locate avcodec.dll"});
        EXPECT_FALSE(run.timer.isEnabled());

        run.folder.installFakeTool();
        // A new file name shows that source and destination follow the second call, although the
        // options partly come from the first.
        run.host.fileName = "next.avi";
        run.profiles.ConvertWithProfile(c.second);
        ASSERT_TRUE(run.runToComplete());

        std::vector<std::string> expected = {run.toolPath(), "-i", kDir + kSep + "next.avi"};
        for (const std::string& word : words(c.options))
            expected.push_back(word);
        expected.push_back(kOut + kSep + run.profiles.OutputFileName());
        EXPECT_EQ(run.recordedArguments(), expected);
    }
}

TEST(ConvertWithProfile, TheHostNamesTheOutput)
{
    ProfileRun run;
    run.folder.installFakeTool();
    run.host.outputName = "clip (2).avi.mp3";
    run.profiles.ConvertWithProfile("MP3 Sound (MP3)");
    ASSERT_TRUE(run.runToComplete());
    // The host is asked once per conversion, with the output folder, the source's name and the
    // profile's extension. Its answer then replaces "clip.avi.mp3" both in OutputFileName and in
    // the destination.
    EXPECT_EQ(run.host.namesAsked, (std::vector<std::vector<std::string>>{{kOut, "clip.avi", ".mp3"}}));
    EXPECT_EQ(run.profiles.OutputFileName(), "clip (2).avi.mp3");
    ASSERT_FALSE(run.recordedArguments().empty());
    EXPECT_EQ(run.recordedArguments().back(), kOut + kSep + "clip (2).avi.mp3");
}

// The thorough check reaches the tool as one switch before the destination,
// for a built-in profile and the custom settings alike; the settings end with
// the run, so the next file asks again.
TEST(ConvertWithProfile, TheThoroughCheckAddsOneSwitch)
{
    for (const char* profile : {"MP3 Sound (MP3)", "Custom Format"}) {
        ProfileRun run;
        run.folder.installFakeTool();
        run.host.custom.extension = ".wav";
        run.profiles.ConvertWithProfile(profile);
        ASSERT_TRUE(run.runToComplete());
        std::vector<std::string> plain = run.recordedArguments();

        run.host.thorough = true;
        run.profiles.ConvertWithProfile(profile);
        ASSERT_TRUE(run.runToComplete());
        // The destination is the last element, so inserting at end() - 1 puts the switch right
        // before it: "-ac 2 dest" becomes "-ac 2 -fullcheck dest".
        plain.insert(plain.end() - 1, "-fullcheck");
        EXPECT_EQ(run.recordedArguments(), plain) << profile;

        run.host.thorough = false;
        run.profiles.ConvertWithProfile(profile);
        ASSERT_TRUE(run.runToComplete());
        // The switch is now the last but one element. Taking it out restores the first line, which
        // the third run has to match to show that the check did not stick.
        plain.erase(plain.end() - 2);
        EXPECT_EQ(run.recordedArguments(), plain) << profile;
    }
}

// Keeping the source's file date is one more switch, after the check's; off,
// the line is as it always was.
TEST(ConvertWithProfile, TheFileDateAddsOneSwitch)
{
    ProfileRun run;
    run.folder.installFakeTool();
    run.profiles.ConvertWithProfile("MP3 Sound (MP3)");
    ASSERT_TRUE(run.runToComplete());
    const std::vector<std::string> plain = run.recordedArguments();
    // The case without switches comes last on purpose of order: it follows a run with both, so it
    // also shows that neither is carried over.
    const struct {
        bool thorough;
        bool keepDate;
        std::vector<std::string> switches;
    } cases[] = {
        {false, true, {"-keepdate"}},
        {true, true, {"-fullcheck", "-keepdate"}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        run.host.thorough = c.thorough;
        run.host.keepDate = c.keepDate;
        run.profiles.ConvertWithProfile("MP3 Sound (MP3)");
        ASSERT_TRUE(run.runToComplete());
        std::vector<std::string> wanted = plain;
        // The switches go in before the destination in the order listed; an empty list leaves the
        // plain line unchanged.
        wanted.insert(wanted.end() - 1, c.switches.begin(), c.switches.end());
        EXPECT_EQ(run.recordedArguments(), wanted) << c.thorough << c.keepDate;
    }
}

TEST(ConvertWithProfile, WithoutConverterNothingHappens)
{
    ProfileRun run;
    run.folder.installFakeTool();
    // Takes back the pointer set by the ProfileRun constructor. The converter itself lives on in
    // run.avc, still wired to the counters, so it can be run directly at the end.
    run.host.avc = nullptr;

    run.profiles.ConvertWithProfile("MP3 Sound (MP3)");
    EXPECT_FALSE(run.timer.isEnabled());
    EXPECT_TRUE(run.host.messages.empty());
    EXPECT_TRUE(run.errors.empty());

    // The lookup does not need the converter: an unknown name is still reported.
    run.profiles.ConvertWithProfile("Nothing");
    EXPECT_EQ(run.host.messages.size(), 1u);

    // And the converter was left untouched.
    run.avc.SourceFile("/a/b.avi");
    // Source and destination are set by hand, so an option left behind by the profile calls would
    // show up as an extra argument.
    run.avc.DestFile("/c/d.avi");
    run.avc.ConvertMedia(false);
    ASSERT_TRUE(run.runToComplete());
    EXPECT_EQ(run.recordedArguments(), (std::vector<std::string>{run.toolPath(), "-i", "/a/b.avi", "/c/d.avi"}));
}

} // namespace
