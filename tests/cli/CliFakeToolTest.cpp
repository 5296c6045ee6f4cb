// The command around the tool's runs, with the fake tool in a program folder
// of the test's own (a copy of the command beside it): what each file's run
// came to, the JSON a script reads, exit statuses, the options that reach the
// tool, and Ctrl+C, whose timing the fake tool makes certain.
#include "CliProcess.h"

#include "support/FakeToolRuns.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <csignal>
#endif

namespace {

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// A file that cannot be opened reads as empty text. Tests can therefore ask for a log before any
// tool has written it.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Counts line ends, so a log that does not exist yet counts as 0, and a line still being written
// counts only once it is ended.
int lineCount(const QString& path)
{
    return int(readText(path).count(QLatin1Char('\n')));
}

// Each test gets a program folder with the fake tool and a copy of the command, plus folders for
// sources, outputs and home. A source file carries its own script for the fake tool, the command
// runs as it would for a user, and the run log tells how often the tool was really started.
class CliFakeTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetFakeToolEnvironment();
        m_program.installFakeTool();
        // The command is copied next to the fake tool and started from there, so it uses the tool
        // of this folder. One test relies on this and takes the tool away.
        std::filesystem::copy_file(builtCli().toStdString(), m_program.file(cliName()));
        // A fatal failure in SetUp keeps the test body from running, so no test works with folders
        // that could not be made.
        ASSERT_TRUE(m_sources.isValid() && m_output.isValid() && m_home.isValid());
        m_setup.program = fromStd(m_program.file(cliName()));
        m_setup.home = m_home.path();
        // The fake tool adds a line here for each run, which lets a test count runs apart from
        // what the command itself reports.
        m_setup.variables << QStringLiteral("FAKE_TOOL_LOG=") + runLog();
    }

    static std::string cliName()
    {
#ifdef _WIN32
        return "reelshift-cli.exe";
#else
        return "reelshift-cli";
#endif
    }

    // A source whose run behaves as the fake tool's lines say.
    QString source(const QString& name, const char* behaviour, const QString& folder = QString())
    {
        // Without a folder the file goes straight into the sources. A named folder below them
        // allows two sources of the same name, as the twin in the JSON test.
        const QString dir = folder.isEmpty() ? m_sources.path() : m_sources.filePath(folder);
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(name);
        // An empty file is enough, as the fake tool takes its behaviour from the settings file.
        // The temporary QFile closes it at the end of the statement.
        QFile(path).open(QIODevice::WriteOnly);
        // The settings belong to the full source path, good.wav.fake beside good.wav, so files of
        // one run can behave differently and two of the same name do not share a script.
        QFile settings(path + QStringLiteral(".fake"));
        settings.open(QIODevice::WriteOnly);
        settings.write(behaviour);
        // Native separators, because tests compare this string with the source path in the events.
        // The file with the settings is closed on return, before the command can start.
        return QDir::toNativeSeparators(path);
    }

    // Kept in the home folder, away from the sources and the outputs.
    QString runLog() const { return m_home.filePath(QStringLiteral("runs.log")); }
    QString output(const QString& name) const { return QDir::toNativeSeparators(m_output.filePath(name)); }

    QStringList convert(const QString& profile, const QStringList& more) const
    {
        // --json has to stay the first word: the test of the plain text lines takes it off again
        // with removeFirst().
        return QStringList{QStringLiteral("--json"), QStringLiteral("-p"), profile, QStringLiteral("-o"),
                           m_output.path()}
               + more;
    }

    TestProgramFolder m_program;
    QTemporaryDir m_sources;
    QTemporaryDir m_output;
    QTemporaryDir m_home;
    CliSetup m_setup;
};


} // namespace

TEST_F(CliFakeTool, JsonTellsEachFilesRunOnce)
{
    const QString good = source(QStringLiteral("good.wav"), fakeToolRuns::kGood);
    const QString bad = source(QStringLiteral("bad.wav"), fakeToolRuns::kFailing);
    const QString other = source(QStringLiteral("other.wav"), fakeToolRuns::kGood);
    // One name from two folders: the later one's output gets a number.
    const QString twin = source(QStringLiteral("good.wav"), fakeToolRuns::kGood, QStringLiteral("twin"));

    // Two jobs at a time, so events of different files may be mixed. The checks go by source path
    // and not by the order of the events.
    const CliResult result = runCli(convert(kMp3Profile, {"-j", "2", good, bad, other, twin}), m_setup);
    EXPECT_EQ(result.exitCode, 1) << result.errText().toStdString();

    // The keys are full source paths; with bare names good.wav and its twin would fall together
    // and there would be three entries for four files.
    QMap<QString, QJsonObject> ended;
    QMap<QString, int> started;
    for (const QJsonObject& event : result.events()) {
        const QString kind = event.value(QStringLiteral("event")).toString();
        if (kind == QLatin1String("started"))
            ++started[event.value(QStringLiteral("source")).toString()];
        if (kind == QLatin1String("ended")) {
            const QString name = event.value(QStringLiteral("source")).toString();
            // Checked before the insert, which would silently replace an earlier event of the same
            // file.
            EXPECT_FALSE(ended.contains(name)) << name.toStdString();
            ended.insert(name, event);
        }
        if (kind == QLatin1String("progress")) {
            // A percent that is missing or no number becomes -1 and so fails the range check,
            // where the plain toInt() would turn it into a valid 0.
            const int percent = event.value(QStringLiteral("percent")).toInt(-1);
            EXPECT_TRUE(percent >= 0 && percent <= 100);
        }
    }
    for (const QString& file : {good, bad, other, twin})
        EXPECT_EQ(started.value(file), 1) << file.toStdString();
    ASSERT_EQ(ended.size(), 4);

    EXPECT_EQ(ended[good].value(QStringLiteral("mark")).toString(), QStringLiteral("converted"));
    EXPECT_EQ(ended[good].value(QStringLiteral("output")).toString(), output(QStringLiteral("good.wav.mp3")));
    EXPECT_EQ(ended[good].value(QStringLiteral("reason")).toString(), QString());
    // Both sources would give good.wav.mp3. The later one gets the number although the output
    // folder was empty when the run began, and its note tells the user the new name.
    EXPECT_EQ(ended[twin].value(QStringLiteral("output")).toString(), output(QStringLiteral("good (2).wav.mp3")));
    EXPECT_TRUE(ended[twin].value(QStringLiteral("note")).toString().contains(QStringLiteral("good (2).wav.mp3")));

    EXPECT_EQ(ended[bad].value(QStringLiteral("mark")).toString(), QStringLiteral("failed"));
    EXPECT_TRUE(ended[bad].value(QStringLiteral("output")).isNull());
    EXPECT_TRUE(ended[bad].value(QStringLiteral("reason")).toString().contains(
        QString::fromLatin1(fakeToolRuns::kFailReason), Qt::CaseInsensitive))
        << ended[bad].value(QStringLiteral("reason")).toString().toStdString();

    const QJsonObject summary = result.summary();
    EXPECT_EQ(summary.value(QStringLiteral("event")).toString(), QStringLiteral("summary"));
    // good, other and twin make 3, and bad makes 1: each of the four sources is counted once.
    EXPECT_EQ(summary.value(QStringLiteral("converted")).toInt(), 3);
    EXPECT_EQ(summary.value(QStringLiteral("failed")).toInt(), 1);
    EXPECT_EQ(summary.value(QStringLiteral("stopped")).toInt(), 0);
    EXPECT_EQ(summary.value(QStringLiteral("notStarted")).toInt(), 0);
    EXPECT_TRUE(summary.value(QStringLiteral("summary")).toString().startsWith(QStringLiteral("3 converted, 1 failed")));
    // One tool run for each file, the failing one included: a failure is not tried again.
    EXPECT_EQ(lineCount(runLog()), 4);
}

// A file converted from a source found cut off is in place and does not fail
// the run; its line says what was wrong, and the summary counts it apart.
TEST_F(CliFakeTool, EveryFileConvertedExitsZero)
{
    const QString a = source(QStringLiteral("a.wav"), fakeToolRuns::kGood);
    const QString b = source(QStringLiteral("b.wav"), fakeToolRuns::kGood);
    const QString reason = QStringLiteral("the source ends at 0:09.56 of 0:20.00: it may be cut off");
    // The doubled backslashes put a literal \n into the settings file, for the fake tool to read
    // within its one line of text; only the last \n is a real line end. The bytes behind
    // constData() live until the statement ends, which is long enough for source() to write them.
    const QString cut = source(QStringLiteral("cut.wav"),
                               QStringLiteral("FAKE_TOOL_TEXT=progress 100\\nproblem: %1\\n\n").arg(reason).toUtf8().constData());
    const CliResult result = runCli(convert(kMp3Profile, {a, b, cut}), m_setup);
    EXPECT_EQ(result.exitCode, 0) << result.errText().toStdString();
    const QJsonObject summary = result.summary();
    // The cut file is not among the converted ones: three outputs are reported as 2 converted and
    // 1 with problems.
    EXPECT_EQ(summary.value(QStringLiteral("converted")).toInt(), 2);
    EXPECT_EQ(summary.value(QStringLiteral("withProblems")).toInt(), 1);
    EXPECT_TRUE(summary.value(QStringLiteral("summary")).toString().startsWith(
        QStringLiteral("2 converted, 1 with problems, 0 failed")));
    // Without this flag the test would also pass if no event for the cut file came at all.
    bool seen = false;
    for (const QJsonObject& event : result.events()) {
        if (event.value(QStringLiteral("event")).toString() != QLatin1String("ended") ||
            event.value(QStringLiteral("source")).toString() != cut)
            continue;
        seen = true;
        EXPECT_EQ(event.value(QStringLiteral("mark")).toString(), QStringLiteral("convertedWithProblems"));
        // The tool's "problem: " in front is gone; the user reads only the text behind it.
        EXPECT_EQ(event.value(QStringLiteral("reason")).toString(), reason);
        EXPECT_EQ(event.value(QStringLiteral("output")).toString(), output(QStringLiteral("cut.wav.mp3")));
    }
    EXPECT_TRUE(seen);
}

// Not a terminal and no --json: a line for each file as it ends, the summary last.
TEST_F(CliFakeTool, LinesForScriptsThatReadText)
{
    const QString good = source(QStringLiteral("good.wav"), fakeToolRuns::kGood);
    const QString bad = source(QStringLiteral("bad.wav"), fakeToolRuns::kFailing);
    QStringList arguments = convert(kMp3Profile, {good, bad});
    // Takes off --json, the first word of convert(), and leaves the rest as it is.
    arguments.removeFirst();
    const CliResult result = runCli(arguments, m_setup);
    EXPECT_EQ(result.exitCode, 1);
    const QStringList lines = result.lines();
    // Two files and the summary make three lines, so nothing like a progress bar may reach a
    // script. No -j is given, and the lines come in the order of the sources.
    ASSERT_EQ(lines.size(), 3) << result.outText().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Converted: %1 -> %2").arg(good, output(QStringLiteral("good.wav.mp3"))));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Failed: %1: ").arg(bad))) << lines[1].toStdString();
    // There is no part about problems when the count is zero, unlike the summary of the test with
    // the cut file.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("1 converted, 1 failed, 0 stopped in "))) << lines[2].toStdString();
}

// What the options ask of the tool reaches its command line.
TEST_F(CliFakeTool, ThoroughCheckAndCustomSettingsReachTheTool)
{
    const QString file = source(QStringLiteral("a.wav"), fakeToolRuns::kGood);
    // A copy, so that the extra variable stays with the runs that need it. The fake tool records
    // its arguments in the file named here.
    CliSetup setup = m_setup;
    setup.variables << QStringLiteral("FAKE_TOOL_RECORD=") + m_home.filePath(QStringLiteral("args"));

    ASSERT_EQ(runCli(convert(kMp3Profile, {file}), setup).exitCode, 0);
    // The run without the options comes first, to show that the two switches are absent unless
    // asked for.
    EXPECT_FALSE(readText(m_home.filePath(QStringLiteral("args"))).contains(QStringLiteral("-fullcheck")));
    EXPECT_FALSE(readText(m_home.filePath(QStringLiteral("args"))).contains(QStringLiteral("-keepdate")));

    ASSERT_EQ(runCli(convert(QStringLiteral("Custom Format"),
                             {"--thorough-check", "--keep-file-date", "--audio-codec", "pcm_u8", "--sample-rate", "22050", "--channels",
                              "mono", "--extension", ".wav", file}),
                     setup)
                  .exitCode,
              0);
    // The record holds one argument on each line, so contains() compares whole arguments and a
    // path with "-fullcheck" in it would not match.
    const QStringList arguments = readText(m_home.filePath(QStringLiteral("args"))).split(QLatin1Char('\n'));
    EXPECT_TRUE(arguments.contains(QStringLiteral("-fullcheck")));
    EXPECT_TRUE(arguments.contains(QStringLiteral("-keepdate")));
    // Gives the argument right behind an option, or an empty string if the option is missing or
    // comes last. The comparison then fails with a readable message and nothing is read past the
    // end of the list.
    const auto after = [&arguments](const char* option) {
        const qsizetype at = arguments.indexOf(QString::fromLatin1(option));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };
    EXPECT_EQ(after("-acodec"), QStringLiteral("pcm_u8"));
    EXPECT_EQ(after("-ar"), QStringLiteral("22050"));
    // The word "mono" on the command line reaches the tool as the number 1.
    EXPECT_EQ(after("-ac"), QStringLiteral("1"));
    // The destination comes last, with the extension asked for.
    const QStringList given = arguments.filter(QRegularExpression(QStringLiteral(".")));
    // The filter keeps lines of at least one character. That drops the empty piece that split()
    // leaves after a final line end, which would otherwise be taken for the last argument.
    ASSERT_FALSE(given.isEmpty());
    EXPECT_EQ(given.last(), output(QStringLiteral("a.wav.wav")));
}

// A tool that cannot be started fails its file with the converter's reason;
// no further file starts.
TEST_F(CliFakeTool, NoToolFailsAndStartsNothingMore)
{
    // The command finds its tool under this name in the program folder; with the file gone the
    // tool cannot be started.
    std::filesystem::remove(m_program.file("avcodec.dll"));
    const QString a = source(QStringLiteral("a.wav"), fakeToolRuns::kGood);
    const QString b = source(QStringLiteral("b.wav"), fakeToolRuns::kGood);
    const CliResult result = runCli(convert(kMp3Profile, {a, b}), m_setup);
    EXPECT_EQ(result.exitCode, 1);
    const QList<QJsonObject> ended = result.ended();
    // Only the first file has an ended event. The second would meet the same missing tool, so it
    // is counted as not started and does not fail as well.
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0].value(QStringLiteral("mark")).toString(), QStringLiteral("failed"));
    EXPECT_FALSE(ended[0].value(QStringLiteral("reason")).toString().isEmpty());
    EXPECT_EQ(result.summary().value(QStringLiteral("notStarted")).toInt(), 1);
}

TEST_F(CliFakeTool, UsageErrorsExitTwoAndConvertNothing)
{
    const QString file = source(QStringLiteral("a.wav"), fakeToolRuns::kGood);
    QTemporaryDir parent;
    // A plain file with no extension. It serves as the output folder that is a file and, in the
    // case of the empty folder, as the only thing in there, which is not taken for a source.
    QFile(parent.filePath(QStringLiteral("plain"))).open(QIODevice::WriteOnly);
    // Each case is wrong in one respect and right in the others, so the message must name that
    // fault and no other. "gone" is never created.
    const struct {
        const char* title;
        QStringList arguments;
        const char* says;
    } cases[] = {
        {"no such profile", {"-p", "MP3", "-o", m_output.path(), file}, "No such profile"},
        {"a missing output folder", {"-p", kMp3Profile, "-o", parent.filePath(QStringLiteral("gone")), file},
         "does not exist"},
        {"an output folder that is a file", {"-p", kMp3Profile, "-o", parent.filePath(QStringLiteral("plain")), file},
         "is a file"},
        {"an empty folder of sources", {"-p", kMp3Profile, "-o", m_output.path(), parent.path()}, "No files"},
        {"an unknown --if-exists", {"-p", kMp3Profile, "-o", m_output.path(), "--if-exists", "rename", file},
         "--if-exists takes"},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.arguments, m_setup);
        EXPECT_EQ(result.exitCode, 2) << c.title;
        EXPECT_TRUE(result.errText().contains(QString::fromLatin1(c.says))) << c.title << ": "
                                                                             << result.errText().toStdString();
        // Nothing on the standard output, so a script that reads results gets none from a run that
        // never began.
        EXPECT_TRUE(result.out.isEmpty()) << c.title;
    }
    // Counted once after all the cases: the log must not have a single line, so no case got as far
    // as starting the tool.
    EXPECT_EQ(lineCount(runLog()), 0);
}

TEST_F(CliFakeTool, HelpVersionAndProfiles)
{
    const CliResult help = runCli({QStringLiteral("--help")}, m_setup);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.outText().contains(QStringLiteral("--profile")));
    const CliResult version = runCli({QStringLiteral("--version")}, m_setup);
    EXPECT_EQ(version.exitCode, 0);
    // Only the beginning is compared, so the numbers after the first may change without touching
    // this test.
    EXPECT_TRUE(version.outText().startsWith(QStringLiteral("reelshift-cli 1."))) << version.outText().toStdString();
    const CliResult list = runCli({QStringLiteral("--list-profiles")}, m_setup);
    EXPECT_EQ(list.exitCode, 0);
    const QStringList names = list.lines();
    // One profile on each line and nothing else. Adding or removing a profile means changing this
    // count, and the checks of the first and last name fix both ends of the order.
    ASSERT_EQ(names.size(), 29);
    EXPECT_EQ(names.first(), QStringLiteral("Custom Format"));
    EXPECT_EQ(names.last(), kMp3Profile);
}

#ifndef _WIN32
// Ctrl+C (and a SIGTERM, as from a job scheduler) stops every running file as
// Stop does and starts none: each running tool is asked to stop and cleans up.
TEST_F(CliFakeTool, InterruptStopsEveryRunningFile)
{
    // Both signals must lead to the same result, down to the exit status, so one body serves for
    // both.
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // The two rounds share the home folder. Without this the second round would begin with the
        // two lines of the first and its wait would be over at once.
        QFile::remove(runLog());
        // One file for each signal, named by its number, so the count of cleaned tools at the end
        // covers this round alone.
        const QString terms = m_home.filePath(QStringLiteral("terms-%1").arg(signal));
        CliSetup setup = m_setup;
        setup.variables << QStringLiteral("FAKE_TOOL_TERM_FILE=") + terms
                        << QStringLiteral("FAKE_TOOL_TERM_CLEANUP_MS=100");
        QStringList files;
        // Four files for two jobs: two run and stall, two wait. A stalled file does not end by
        // itself, so both are surely still running when the signal comes.
        for (int i = 0; i < 4; ++i)
            files << source(QStringLiteral("stalled%1.wav").arg(i), fakeToolRuns::kStalled);

        CliRunning run(convert(kMp3Profile, QStringList{"-j", "2"} + files), setup);
        // Both tools run.
        ASSERT_TRUE(run.waitForLine(QStringLiteral("\"index\":1")));
        // The command may report a file as started before its tool has written to the log. The
        // wait is at most 500 times 10 ms, 5 seconds, and the check after it fails the test if a
        // tool is still missing.
        for (int i = 0; i < 500 && lineCount(runLog()) < 2; ++i)
            QThread::msleep(10);
        ASSERT_EQ(lineCount(runLog()), 2);
        ::kill(pid_t(run.pid()), signal);
        const CliResult result = run.finish();

        // The same status for SIGTERM as for SIGINT, not the 143 a shell would show for a program
        // that SIGTERM killed.
        EXPECT_EQ(result.exitCode, 130);
        const QList<QJsonObject> ended = result.ended();
        ASSERT_EQ(ended.size(), 2);
        for (const QJsonObject& event : ended)
            EXPECT_EQ(event.value(QStringLiteral("mark")).toString(), QStringLiteral("stopped"));
        // The two waiting files are only counted here and have no ended event, so the four sources
        // come out as 2 stopped and 2 not started.
        EXPECT_EQ(result.summary().value(QStringLiteral("notStarted")).toInt(), 2);
        // The count is still that of before the signal: a stopped file frees its job, and the next
        // file must not take the place.
        EXPECT_EQ(lineCount(runLog()), 2) << "a file started after the interrupt";
        // A tool writes this line only after its cleanup of 100 ms. Two of them show that both
        // tools were asked to stop and were given the time to finish, where a killed tool would
        // have left none.
        EXPECT_EQ(readText(terms).count(QStringLiteral("tool cleaned")), 2) << readText(terms).toStdString();
    }
}
#endif
