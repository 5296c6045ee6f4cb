// The command with the real tool and FFmpeg on clips the tests make: what it
// writes is what was asked for, bad input fails the way the window fails it,
// Ctrl+C leaves nothing partial, a terminal gets its bars, and the window's
// settings are read only when asked and never written.
#include "support/QtText.h"
#include "CliProcess.h"

#include "ToolHarness.h"
#include "support/ChildProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <set>

namespace {


// Every process below pid, children first found first.
std::vector<pid_t> descendants(pid_t pid)
{
    // The walk is depth first: each child goes into the list ahead of its own descendants. For a
    // command that started a tool that started ffmpeg, the result is the tool, then ffmpeg. The
    // pid asked about is not in the list.
    std::vector<pid_t> found;
    // The kernel lists here the children started by the process's main thread. If the process has
    // ended, the file does not open, the first read fails and the result is empty, so a process
    // that vanishes during the walk does no harm.
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    pid_t child = 0;
    while (children >> child) {
        found.push_back(child);
        for (pid_t below : descendants(child))
            found.push_back(below);
    }
    return found;
}

// The kernel's short name of a process, at most 15 characters on Linux, or an empty string once
// the process is gone. The interrupt test compares it with "ffmpeg" and prints it when a process
// outlives the command.
std::string commandName(pid_t pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// A clip long enough that a conversion is surely still running when the test
// interrupts it.
std::string longClip(const TempFolder& folder)
{
    // The clip lands in the caller's temporary folder and goes away with it, so that folder must
    // outlive the conversion.
    const std::string path = folder.file("long.avi");
    // FFmpeg makes up both streams itself, so no sample file is needed. At 25 frames a second for
    // 300 seconds there are 7500 frames to convert. With -nostdin FFmpeg does not read the test's
    // own input.
    const ProcessResult made = runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                           "testsrc=size=320x240:rate=25:duration=300", "-f", "lavfi", "-i",
                                           "sine=sample_rate=22050:duration=300", "-c:v", "mpeg4", "-q:v", "20",
                                           "-c:a", "pcm_s16le", "-f", "avi", path});
    // An EXPECT, because the fatal ASSERT macros need a function that returns void. After a
    // failure the path is still returned and the caller goes on.
    EXPECT_EQ(made.exitCode, 0) << made.output;
    return path;
}

// GoogleTest builds a new fixture for each test, so outputs, sources and home folder start out
// fresh and no test sees the files of another.
class CliConversion : public ::testing::Test {
protected:
    // The command gets a home folder of the test's own, so the settings of whoever runs the tests
    // play no part, and a test can check what was written there.
    void SetUp() override { m_setup.home = q(m_home.path()); }

    // Puts the profile and the output folder in front and the test's words after them, so "more"
    // may hold further options as well as sources. JSON is on by default because the checks read
    // the events.
    QStringList convert(const QString& profile, const QStringList& more, bool json = true) const
    {
        QStringList words{QStringLiteral("-p"), profile, QStringLiteral("-o"), q(m_output.path())};
        if (json)
            words.prepend(QStringLiteral("--json"));
        return words + more;
    }

    TempFolder m_output;
    TempFolder m_sources;
    TempFolder m_home;
    CliSetup m_setup;
};

} // namespace

TEST_F(CliConversion, ConvertsWithTheProfilesAndTheTool)
{
    const QString audio = q(clipPath(Clip::AudioOnly));
    const QString video = q(clipPath(Clip::VideoAndAudio));
    const CliResult mp3 = runCli(convert(kMp3Profile, {audio, video}), m_setup);
    ASSERT_EQ(mp3.exitCode, 0) << mp3.outText().toStdString() << mp3.errText().toStdString();
    // A loop over no events would pass without checking anything; the list of output names after
    // it makes sure that both files were converted.
    for (const QJsonObject& event : mp3.ended()) {
        const Probe result = probe(event.value(QStringLiteral("output")).toString().toStdString());
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.formatName, "mp3");
        ASSERT_EQ(result.audio.size(), 1u);
        EXPECT_EQ(result.audio[0].sampleRate, 44100);
        EXPECT_EQ(result.audio[0].channels, 2);
        EXPECT_TRUE(result.video.empty());
    }
    // An output is named after the whole source name with the profile's extension added, so
    // audio.wav becomes audio.wav.mp3. Two sources that differ only in their extension therefore
    // do not collide.
    EXPECT_EQ(m_output.entries(), (std::vector<std::string>{"audio.wav.mp3", "video-audio.avi.mp3"}));

    // Two jobs are allowed for a single source, which must convert just the same. The output
    // folder still holds the two MP3 files, so the result is looked up by its name.
    const CliResult flv = runCli(convert(QStringLiteral("FLV (Flash Live Video)"), {"-j", "2", video}), m_setup);
    ASSERT_EQ(flv.exitCode, 0) << flv.outText().toStdString();
    const Probe result = probe(m_output.file("video-audio.avi.flv"));
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.video.size(), 1u);
    EXPECT_EQ(result.video[0].width, 352);
    EXPECT_EQ(result.video[0].height, 288);
}

TEST_F(CliConversion, CustomFormatAsTheOptionsSay)
{
    // The values are handed over as text and checked on the finished file, which shows that they
    // got through the command and the tool as far as FFmpeg.
    const CliResult run = runCli(convert(QStringLiteral("Custom Format"),
                                         {"--extension", ".avi", "--video-codec", "mpeg4", "--video-size", "176x144",
                                          "--frame-rate", "12.5", "--audio-codec", "mp2", "--sample-rate", "22050",
                                          "--channels", "mono", q(clipPath(Clip::VideoAndAudio))}),
                                 m_setup);
    ASSERT_EQ(run.exitCode, 0) << run.outText().toStdString();
    // The extension asked for is added even though the source already ends in it: video-audio.avi
    // gives video-audio.avi.avi.
    const Probe result = probe(m_output.file("video-audio.avi.avi"));
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.video.size(), 1u);
    EXPECT_EQ(result.video[0].codec, "mpeg4");
    EXPECT_EQ(result.video[0].width, 176);
    // The rate is compared as a fraction: 12.5 frames a second is 25/2.
    EXPECT_EQ(result.video[0].frameRate, "25/2");
    ASSERT_EQ(result.audio.size(), 1u);
    EXPECT_EQ(result.audio[0].codec, "mp2");
    EXPECT_EQ(result.audio[0].sampleRate, 22050);
    EXPECT_EQ(result.audio[0].channels, 1);
}

// A folder gives its media files; what is no media fails with the tool's
// reason and leaves nothing; the good files still convert.
TEST_F(CliConversion, BadSourcesFailWithTheirReason)
{
    std::filesystem::copy_file(clipPath(Clip::AudioOnly), m_sources.file("first.wav"));
    std::filesystem::copy_file(clipPath(Clip::AudioOnly), m_sources.file("last.wav"));
    // A media extension over plain text: the folder search takes the file by its name, and the
    // failure comes only when the tool opens it.
    writeWholeFile(m_sources.file("damaged.wav"), "this is no sound\n");
    writeWholeFile(m_sources.file("empty.mp3"), "");
    writeWholeFile(m_sources.file("notes.txt"), "left out of the folder\n");

    // The folder gives four files: first.wav, last.wav, damaged.wav and empty.mp3. The missing one
    // is named on its own, since a folder search could not find it. That makes five ended events,
    // with notes.txt in none of them.
    const CliResult run = runCli(convert(kMp3Profile, {q(m_sources.path()), q(m_sources.file("missing.wav"))}), m_setup);
    EXPECT_EQ(run.exitCode, 1);
    // Keyed by file name, because the order in which a folder's files are taken is not what is
    // tested here.
    std::map<std::string, QJsonObject> ended;
    for (const QJsonObject& event : run.ended())
        ended[QFileInfo(event.value(QStringLiteral("source")).toString()).fileName().toStdString()] = event;
    ASSERT_EQ(ended.size(), 5u) << run.outText().toStdString();
    for (const char* good : {"first.wav", "last.wav"})
        EXPECT_EQ(ended[good].value(QStringLiteral("mark")).toString(), QStringLiteral("converted")) << good;
    for (const char* bad : {"damaged.wav", "empty.mp3", "missing.wav"}) {
        EXPECT_EQ(ended[bad].value(QStringLiteral("mark")).toString(), QStringLiteral("failed")) << bad;
        EXPECT_FALSE(ended[bad].value(QStringLiteral("reason")).toString().isEmpty()) << bad;
        // The key has to be there with a JSON null: in Qt a missing key reads as undefined, for
        // which isNull() is false.
        EXPECT_TRUE(ended[bad].value(QStringLiteral("output")).isNull()) << bad;
    }
    EXPECT_TRUE(ended["damaged.wav"].value(QStringLiteral("reason")).toString().contains(QStringLiteral("not a sound or video file")));
    // The whole folder is compared, so an empty or partial output of a failed file would show up
    // as an extra name.
    EXPECT_EQ(m_output.entries(), (std::vector<std::string>{"first.wav.mp3", "last.wav.mp3"}));
}

TEST_F(CliConversion, AnOutputFolderThatTakesNoFilesIsAUsageError)
{
    const std::string locked = unwritableFolder(m_output.file("locked"));
    // An empty name means that no folder could be made that refuses files, so there is nothing to
    // test.
    if (locked.empty())
        GTEST_SKIP() << "no folder refuses files here";
    // The words are spelled out because convert() would name the fixture's writable output folder
    // and ask for JSON.
    const CliResult run = runCli({QStringLiteral("-p"), kMp3Profile, QStringLiteral("-o"), q(locked),
                                  q(clipPath(Clip::AudioOnly))},
                                 m_setup);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errText().contains(QStringLiteral("cannot be written"))) << run.errText().toStdString();
    // The error is found before any file starts, so it goes to the error stream alone and the
    // standard output stays empty.
    EXPECT_TRUE(run.out.isEmpty());
}

// Ctrl+C in the middle of a real conversion: the tool and its FFmpeg stop,
// nothing of the file is left, and the status says it was interrupted.
TEST_F(CliConversion, CtrlCMidFileLeavesNothing)
{
    const std::string clip = longClip(m_sources);
    // The long clip comes first and keeps the run busy; the short one behind it is still waiting
    // when the signal arrives and has to be counted as not started.
    CliRunning run(convert(QStringLiteral("Sony PSP (PSP AVC)"), {q(clip), q(clipPath(Clip::AudioOnly))}), m_setup);
    // A progress event shows that the conversion is under way. A signal sent earlier could meet
    // the command before it had anything to stop.
    ASSERT_TRUE(run.waitForLine(QStringLiteral("\"event\":\"progress\"")));
    std::vector<pid_t> below;
    // Polls until ffmpeg is among the descendants. The list of the last poll is kept in "below"
    // and has to be taken before the signal: once the command has exited, its former children can
    // no longer be found through it.
    ASSERT_TRUE(eventually([&] {
        below = descendants(pid_t(run.pid()));
        return std::any_of(below.begin(), below.end(), [](pid_t pid) { return commandName(pid) == "ffmpeg"; });
    }));
    ::kill(pid_t(run.pid()), SIGINT);
    const CliResult result = run.finish();

    // The shell's convention for a program ended by Ctrl+C: 128 plus 2, the number of SIGINT.
    EXPECT_EQ(result.exitCode, 130);
    const QList<QJsonObject> ended = result.ended();
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0].value(QStringLiteral("mark")).toString(), QStringLiteral("stopped"));
    EXPECT_EQ(result.summary().value(QStringLiteral("notStarted")).toInt(), 1);
    EXPECT_TRUE(m_output.entries().empty());
    // Checks the processes seen before the signal one by one, the tool as well as ffmpeg, since
    // either could outlive a command that merely exits.
    for (pid_t pid : below)
        EXPECT_TRUE(waitUntilEnded(pid)) << commandName(pid);
}

// On a terminal: a bar for each running file, redrawn in place, the ended
// files' lines and the summary.
TEST_F(CliConversion, ATerminalGetsBars)
{
    // script(1) runs a command on a pseudo-terminal, which is what makes the command draw bars
    // here; the other tests read its output through no terminal.
    const std::string script = programPath("script");
    if (script.empty())
        GTEST_SKIP() << "no script(1) to make a terminal with";
    // One shell command line with each path in single quotes, as the profile's name and the paths
    // may hold spaces. Filling in all the places with one arg() call keeps a percent sign in a
    // path from being taken for a placeholder.
    QString command = QStringLiteral("'%1' -p '%2' -o '%3' -j 2 '%4' '%5'")
                          .arg(builtCli(), kMp3Profile, q(m_output.path()), q(clipPath(Clip::AudioOnly)),
                               q(clipPath(Clip::VideoAndAudio)));
    // With -e script passes on the exit status of the command it ran, -q drops its own messages,
    // and /dev/null takes the recording it would otherwise write to a file.
    const CliResult run = runCli({QStringLiteral("-qec"), command, QStringLiteral("/dev/null")},
                                 CliSetup{q(script), QString(), q(m_home.path()), {}});
    EXPECT_EQ(run.exitCode, 0) << run.outText().toStdString();
    const QString text = run.outText();
    EXPECT_TRUE(text.contains(QStringLiteral("] audio.wav"))) << text.toStdString();
    // The escape codes move the cursor up one or two lines and clear the screen from there down.
    // With two jobs there are one or two bars to redraw, depending on how many files are running
    // at that moment, so either code will do.
    EXPECT_TRUE(text.contains(QStringLiteral("\x1b[1F\x1b[J")) || text.contains(QStringLiteral("\x1b[2F\x1b[J")));
    EXPECT_TRUE(text.contains(QStringLiteral("Converted: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("2 converted, 0 failed, 0 stopped in ")));
}

// --settings reads the window's settings for what the command line leaves
// open; without it they are not read; either way nothing is written there.
TEST_F(CliConversion, TheWindowsSettingsOnlyWhenAsked)
{
    const QString config = q(m_home.file(".config/Reelshift"));
    QDir().mkpath(config);
    const QString ini = config + QStringLiteral("/Reelshift.ini");
    // The stored codec, sample rate and extension differ from what the MP3 profile gives, so the
    // output shows plainly which of the two was used.
    const std::string stored = "[Options]\nOp1=Custom Format\nOp4=pcm_s16le\nOp6=8000\nOp11=True\nOp12=False\n"
                               "Op13=.wav\nSimultaneousConversions=2\nConversionPriority=Low\n";
    writeWholeFile(ini.toStdString(), stored);
    const QString clip = q(clipPath(Clip::VideoAndAudio));

    // No profile is named and the settings that hold one are not asked for, so the command must
    // refuse, although the file lies in its home folder.
    const CliResult without = runCli({QStringLiteral("-o"), q(m_output.path()), clip}, m_setup);
    EXPECT_EQ(without.exitCode, 2);
    EXPECT_TRUE(without.errText().contains(QStringLiteral("No profile")));

    const CliResult with = runCli({QStringLiteral("--settings"), QStringLiteral("-o"), q(m_output.path()), clip}, m_setup);
    ASSERT_EQ(with.exitCode, 0) << with.outText().toStdString() << with.errText().toStdString();
    // The extension .wav comes from the stored settings as well: video-audio.avi becomes
    // video-audio.avi.wav.
    const Probe result = probe(m_output.file("video-audio.avi.wav"));
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.audio.size(), 1u);
    EXPECT_EQ(result.audio[0].codec, "pcm_s16le");
    EXPECT_EQ(result.audio[0].sampleRate, 8000);
    EXPECT_EQ(result.audio[0].channels, 1);

    // The command line wins over what is stored.
    const CliResult over = runCli({QStringLiteral("--settings"), QStringLiteral("-p"), kMp3Profile, QStringLiteral("-o"),
                                   q(m_output.path()), clip},
                                  m_setup);
    ASSERT_EQ(over.exitCode, 0);
    EXPECT_TRUE(probe(m_output.file("video-audio.avi.mp3")).ok);

    // Compared as a whole after all three runs, so a reordered key or an added one would also
    // count as a change. The folder's listing then shows that no second file was left beside it.
    EXPECT_EQ(readWholeFile(ini.toStdString()), stored);
    EXPECT_EQ(entriesOf(config.toStdString()), (std::vector<std::string>{"Reelshift.ini"}));
}

TEST_F(CliConversion, NeverTouchesTheWindowsFiles)
{
    // A run that converts a file, since that is when a history or a queue might be stored. The
    // home folder began empty and must end that way.
    const CliResult run = runCli(convert(kMp3Profile, {q(clipPath(Clip::AudioOnly))}), m_setup);
    ASSERT_EQ(run.exitCode, 0);
    // No settings, no kept queue, nothing else in the user's folders.
    EXPECT_EQ(m_home.entries(), std::vector<std::string>{});
}
