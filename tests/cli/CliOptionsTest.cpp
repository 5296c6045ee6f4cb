// What a command line asks for, read in-process: each way to get it wrong
// costs a usage error with the reason, and what is right arrives whole.
#include "CliProcess.h"
#include "cli/CliOptions.h"
#include "cli/SourceFiles.h"
#include "settings/StoredSettings.h"

#include "profiles/ProfileTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Puts a program name ahead of the words, since the parser takes the argument list as a process
// gets it, with the program's own name first. The cases below therefore list only what a user
// would type after it.
CliParse parse(const QStringList& words)
{
    return CliOptions::parse(QStringList{QStringLiteral("reelshift-cli")} + words);
}

// One wrong command line. The title only labels a failure, words leave out the program name, and
// says has to occur in the message exactly, letter case included.
struct UsageCase {
    const char* title;
    QStringList words;
    const char* says; // a part of the message
};

// Cases that set custom values need this profile, because with a fixed one the setting itself is
// the error. The message for that error quotes this name.
const QString kCustom = QStringLiteral("Custom Format");

} // namespace

// Each case is meant to have a single fault, so the message can be tied to it. When adding one,
// keep the rest of its command line complete, or another error may be reported in its place.
TEST(CliOptions, UsageErrorsSayWhy)
{
    // A folder that exists, so the output folder is not what a case fails on. No test here creates
    // a.wav in the working folder, and the later tests still expect Convert with it: a source that
    // is missing is no usage error at this stage.
    const QString out = QDir::tempPath();
    // The option without its value stands last, as a word after it would be taken for the value.
    // The job limit is asked for and raised by one, so a limit of 8 would be tried with 9 and the
    // case holds when the limit changes. The codec case pins the start of the list as well, so a
    // change to the order of the codecs shows up here.
    const std::vector<UsageCase> cases{
        {"no profile", {"-o", out, "a.wav"}, "No profile"},
        {"no such profile", {"-p", "MP3 Sound", "-o", out, "a.wav"}, "No such profile: \"MP3 Sound\""},
        {"letter case counts", {"-p", "mp3 sound (mp3)", "-o", out, "a.wav"}, "No such profile"},
        {"a trailing blank counts", {"-p", kMp3Profile + " ", "-o", out, "a.wav"}, "No such profile"},
        {"no output folder", {"-p", kMp3Profile, "a.wav"}, "No output folder"},
        {"an empty output folder", {"-p", kMp3Profile, "-o", "", "a.wav"}, "No output folder"},
        {"no files", {"-p", kMp3Profile, "-o", out}, "No files"},
        {"an unknown option", {"-p", kMp3Profile, "-o", out, "--fast", "a.wav"}, "fast"},
        {"an option without its value", {"-o", out, "a.wav", "--profile"}, "profile"},
        {"a profile twice", {"-p", kMp3Profile, "--profile", kMp3Profile, "-o", out, "a.wav"}, "more than once"},
        {"no jobs", {"-p", kMp3Profile, "-o", out, "-j", "0", "a.wav"}, "--jobs"},
        {"jobs not a number", {"-p", kMp3Profile, "-o", out, "-j", "two", "a.wav"}, "--jobs"},
        {"more jobs than the window offers",
         {"-p", kMp3Profile, "-o", out, "-j", QString::number(maxSimultaneousConversions() + 1), "a.wav"}, "--jobs"},
        {"a custom setting for a fixed profile", {"-p", kMp3Profile, "-o", out, "--audio-codec", "mp3", "a.wav"},
         "applies to \"Custom Format\" only"},
        {"channels for a fixed profile", {"-p", kMp3Profile, "-o", out, "--channels", "mono", "a.wav"}, "only"},
        {"a codec the window does not list", {"-p", kCustom, "-o", out, "--video-codec", "libx265", "a.wav"},
         "--video-codec takes one of: 4xm, 8bps"},
        {"a size the window does not list", {"-p", kCustom, "-o", out, "--video-size", "321x240", "a.wav"},
         "--video-size"},
        {"an extension without its dot", {"-p", kCustom, "-o", out, "--extension", "avi", "a.wav"}, "--extension"},
        {"a sample rate the window does not list", {"-p", kCustom, "-o", out, "--sample-rate", "11025", "a.wav"},
         "--sample-rate"},
        {"a bitrate that is no number", {"-p", kCustom, "-o", out, "--video-bitrate", "fast", "a.wav"},
         "a number above 0"},
        {"a frame rate of nothing", {"-p", kCustom, "-o", out, "--frame-rate", "0", "a.wav"}, "a number above 0"},
        {"channels neither mono nor stereo", {"-p", kCustom, "-o", out, "--channels", "5.1", "a.wav"},
         "mono or stereo"},
        {"an unknown choice for an output already there", {"-p", kMp3Profile, "-o", out, "--if-exists", "overwrite", "a.wav"},
         "--if-exists takes replace, keep-both or skip"},
        {"the window's text for it", {"-p", kMp3Profile, "-o", out, "--if-exists", "Keep Both", "a.wav"}, "--if-exists"},
        {"two choices for it", {"-p", kMp3Profile, "-o", out, "--if-exists", "skip", "--if-exists", "replace", "a.wav"},
         "more than once"},
        {"keeping the tree without an output folder", {"-p", kMp3Profile, "--keep-folder-structure", "a.wav"},
         "No output folder"},
    };
    // EXPECT rather than ASSERT, so one wrong message does not hide the cases after it.
    for (const UsageCase& c : cases) {
        const CliParse result = parse(c.words);
        EXPECT_EQ(result.outcome, CliParse::Outcome::UsageError) << c.title;
        EXPECT_TRUE(result.text.contains(QString::fromUtf8(c.says))) << c.title << ": " << result.text.toStdString();
        // Whatever the reason given, the message also has to point to the help.
        EXPECT_TRUE(result.text.contains(QStringLiteral("--help"))) << c.title;
    }
}

// Uses the long option names, where most other tests use the short ones, and mixes switches,
// options with values and files in one command line.
TEST(CliOptions, ARequestArrivesWhole)
{
    QTemporaryDir out;
    // The path is given untidy on purpose: a folder /tmp/x goes in as /tmp/x/./ and has to arrive
    // as /tmp/x. One file stands before the double dash and one after it, so both ways of naming a
    // source are covered.
    const CliParse result = parse({"--profile", kMp3Profile, "--output", out.path() + "/./", "--jobs", "2",
                                   "--thorough-check", "--keep-file-date", "--low-priority", "--json", "a.wav", "--", "-b.wav"});
    // The request means something only for a Convert outcome, so the test stops here and shows the
    // parser's message instead of a row of follow-on failures.
    ASSERT_EQ(result.outcome, CliParse::Outcome::Convert) << result.text.toStdString();
    const CliRequest& request = result.request;
    EXPECT_EQ(request.profile, kMp3Profile);
    // Native separators are expected, which on Windows means backslashes.
    EXPECT_EQ(request.outputFolder, QDir::toNativeSeparators(QDir::cleanPath(out.path())));
    EXPECT_EQ(request.jobs, 2);
    EXPECT_TRUE(request.thoroughCheck);
    EXPECT_TRUE(request.keepFileDate);
    EXPECT_TRUE(request.lowPriority);
    EXPECT_TRUE(request.json);
    // After "--" a name that starts with a dash is a file.
    EXPECT_EQ(request.sources, (QStringList{"a.wav", "-b.wav"}));
}

// The first two rows expect the same result: leaving out --if-exists equals asking for replace.
TEST(CliOptions, WhereTheOutputsGo)
{
    // The words hold only the destination options; the loop adds the profile before them and the
    // file after them. An option that takes a value must have it within the row, or it would
    // swallow a.wav.
    const struct {
        QStringList words;
        bool beside;
        bool tree;
        ExistingOutput existing;
    } cases[] = {
        {{"-o", QDir::tempPath()}, false, false, ExistingOutput::Replace},
        {{"-o", QDir::tempPath(), "--if-exists", "replace"}, false, false, ExistingOutput::Replace},
        {{"-o", QDir::tempPath(), "--if-exists", "keep-both", "--keep-folder-structure"}, false, true,
         ExistingOutput::KeepBoth},
        // Beside each source the output folder is not needed.
        {{"--beside-source", "--if-exists", "skip"}, true, false, ExistingOutput::Skip},
    };
    for (const auto& c : cases) {
        // The last row, for example, becomes -p, the MP3 profile, --beside-source, --if-exists,
        // skip, a.wav, and is accepted without -o.
        const CliParse result = parse(QStringList{"-p", kMp3Profile} + c.words + QStringList{"a.wav"});
        // ASSERT leaves the whole test, so rows after a refused one are not tried; the joined
        // words tell which row it was.
        ASSERT_EQ(result.outcome, CliParse::Outcome::Convert) << c.words.join(' ').toStdString();
        const DestinationRules& rules = result.request.destinations;
        EXPECT_EQ(rules.besideSource, c.beside);
        EXPECT_EQ(rules.keepFolderStructure, c.tree);
        EXPECT_EQ(rules.existing, c.existing);
    }
}

TEST(CliOptions, DefaultsAreTheWindowsFirstStart)
{
    // Only what is required is given, so every other value in the request is a default.
    const CliParse result = parse({"-p", kMp3Profile, "-o", QDir::tempPath(), "a.wav"});
    ASSERT_EQ(result.outcome, CliParse::Outcome::Convert);
    EXPECT_EQ(result.request.jobs, 1);
    EXPECT_FALSE(result.request.thoroughCheck);
    EXPECT_FALSE(result.request.keepFileDate);
    EXPECT_FALSE(result.request.lowPriority);
    EXPECT_FALSE(result.request.json);
    // The custom values are filled in even for a fixed profile, which cannot be given any, so what
    // is read here cannot have come from the command line.
    const CustomValues custom = result.request.custom;
    EXPECT_EQ(custom.extension, ".avi");
    EXPECT_EQ(custom.videoCodec, "mpeg4");
    EXPECT_EQ(custom.videoBitrate, "360");
    EXPECT_EQ(custom.frameRate, "29.97");
    EXPECT_EQ(custom.videoSize, "320x240");
    EXPECT_EQ(custom.audioCodec, "mp2");
    EXPECT_EQ(custom.audioBitrate, "128");
    EXPECT_EQ(custom.audioSamples, "44100");
    EXPECT_FALSE(custom.mono);
    EXPECT_TRUE(custom.stereo);
    EXPECT_EQ(custom.matchQuality, 0);
    EXPECT_EQ(custom.removeInterlace, 0);
}

// Each value differs from the default checked in the test above, for instance 1200 against 360 and
// mono against stereo. An option that was parsed but not carried over would therefore show.
TEST(CliOptions, CustomSettingsTakeTheWindowsValues)
{
    const CliParse result =
        parse({"-p", kCustom, "-o", QDir::tempPath(), "--extension", ".wmv", "--video-codec", "wmv2", "--video-bitrate",
               "1200", "--frame-rate", "12.5", "--video-size", "176x144", "--audio-codec", "pcm_s16le",
               "--audio-bitrate", "64", "--sample-rate", "8000", "--channels", "mono", "a.wav"});
    ASSERT_EQ(result.outcome, CliParse::Outcome::Convert) << result.text.toStdString();
    const CustomValues custom = result.request.custom;
    EXPECT_EQ(custom.extension, ".wmv");
    EXPECT_EQ(custom.videoCodec, "wmv2");
    // Numbers are kept as the text that was typed.
    EXPECT_EQ(custom.videoBitrate, "1200");
    EXPECT_EQ(custom.frameRate, "12.5");
    EXPECT_EQ(custom.videoSize, "176x144");
    EXPECT_EQ(custom.audioCodec, "pcm_s16le");
    EXPECT_EQ(custom.audioBitrate, "64");
    EXPECT_EQ(custom.audioSamples, "8000");
    // The one option sets both flags: mono goes on and stereo, on by default, goes off.
    EXPECT_TRUE(custom.mono);
    EXPECT_FALSE(custom.stereo);
}

TEST(CliOptions, HelpVersionAndListNeedNothingElse)
{
    // No profile, output folder or file is given, though a conversion would be refused without
    // them.
    const CliParse help = parse({"--help"});
    EXPECT_EQ(help.outcome, CliParse::Outcome::Print);
    // The list is kept by hand, so a new option is not checked until it is added here. The last
    // entry is a value of --if-exists, not an option.
    for (const char* option : {"--profile", "--output", "--jobs", "--thorough-check", "--keep-file-date", "--low-priority",
                               "--list-profiles", "--json", "--settings", "--extension", "--video-codec",
                               "--video-bitrate", "--frame-rate", "--video-size", "--audio-codec", "--audio-bitrate",
                               "--sample-rate", "--channels", "--version", "--if-exists", "--beside-source",
                               "--keep-folder-structure", "keep-both"})
        EXPECT_TRUE(help.text.contains(QLatin1String(option))) << option;
    EXPECT_EQ(parse({"-v"}).outcome, CliParse::Outcome::Print);
    // The list has an outcome of its own instead of Print, so a caller has to handle it
    // separately.
    EXPECT_EQ(parse({"--list-profiles"}).outcome, CliParse::Outcome::ListProfiles);
}

// The window's controls as the stored texts leave them: a text that is no
// state leaves the control as it starts, and the channel buttons are one
// group applied Mono first.
TEST(StoredSettings, ChecksAndChannelsAsTheWindowAppliesThem)
{
    // The first three are the stored texts for match quality, mono and stereo; the others are the
    // values expected from them.
    struct Row {
        const char* op9;
        const char* op11;
        const char* op12;
        int matchQuality;
        bool mono;
        bool stereo;
    };
    // With True for both, mono goes on first and stereo then takes over, giving false and true.
    // With true and nonsense, mono switches stereo off and the unreadable text does not bring it
    // back. With maybe and perhaps neither button is touched, so stereo stays on as it starts. For
    // match quality, 7 and True both leave 0.
    const Row rows[] = {
        {"1", "True", "False", 1, true, false},  {"0", "False", "True", 0, false, true},
        {"2", "True", "True", 2, false, true},    {"True", "False", "False", 0, false, false},
        {"yes", "maybe", "perhaps", 0, false, true}, {"7", "true", "nonsense", 0, true, false},
    };
    for (const Row& row : rows) {
        // Taken afresh for each row, so nothing carries over from the row before.
        StoredSettings stored = defaultSettings();
        stored.matchQuality = QString::fromLatin1(row.op9);
        stored.mono = QString::fromLatin1(row.op11);
        stored.stereo = QString::fromLatin1(row.op12);
        const CustomValues values = storedCustomValues(stored);
        const std::string title = std::string(row.op9) + "/" + row.op11 + "/" + row.op12;
        EXPECT_EQ(values.matchQuality, row.matchQuality) << title;
        EXPECT_EQ(values.mono, row.mono) << title;
        EXPECT_EQ(values.stereo, row.stereo) << title;
    }
}

TEST(SourceFiles, AFolderGivesItsMediaFilesAsADropWould)
{
    QTemporaryDir root;
    QDir dir(root.path());
    // Opening for writing is enough to create a file, and all of them stay empty: what is picked
    // cannot depend on content. The names are out of order and one extension is in capitals, to
    // test sorting and letter case.
    for (const char* name : {"b.MP4", "a.wav", "notes.txt", "cover.jpg", "c.mkv", "playlist.m3u"})
        QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    dir.mkpath(QStringLiteral("inner"));
    QFile(dir.filePath(QStringLiteral("inner/d.wav"))).open(QIODevice::WriteOnly);
    dir.mkpath(QStringLiteral("empty"));

    // The names are relative and resolved against the second argument, so the dot is the temporary
    // folder itself. The folder called empty is met twice, once inside the dot and once by name,
    // yet only one note is expected below.
    const SourceFiles sources =
        SourceFiles::gather({QStringLiteral("."), QStringLiteral("notes.txt"), QStringLiteral("missing.avi"),
                             QStringLiteral("empty")},
                            root.path());
    const auto native = [&dir](const char* name) {
        return QDir::toNativeSeparators(dir.filePath(QString::fromLatin1(name)));
    };
    // A file named on its own goes in as it is, media or not: the tool says
    // what is wrong with it.
    EXPECT_EQ(sources.files, (QStringList{native("a.wav"), native("b.MP4"), native("c.mkv"), native("inner/d.wav"),
                                          native("notes.txt"), native("missing.avi")}));
    // Each file with the folder above the one given, as the window keeps it;
    // none for a file named on its own.
    const QString base = QDir::toNativeSeparators(QFileInfo(root.path()).absolutePath());
    EXPECT_EQ(sources.baseFolders, (QStringList{base, base, base, base, QString(), QString()}));
    // ASSERT, because first() must not be called on an empty list.
    ASSERT_EQ(sources.notes.size(), 1);
    EXPECT_TRUE(sources.notes.first().contains(QStringLiteral("empty")));
}
