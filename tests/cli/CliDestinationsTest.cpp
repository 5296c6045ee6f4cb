// Where the command's outputs go, with the real tool and FFmpeg: an output
// already there replaced, numbered or skipped; beside each source; a folder's
// tree kept under the output folder; the window's choices with --settings.
#include "CliProcess.h"

#include "ToolHarness.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Paths come from the test helpers as standard strings, while the command's words and its JSON are
// Qt strings.
QString fromPath(const std::string& text)
{
    return QString::fromStdString(text);
}

// Every file below folder, as paths relative to it, sorted.
std::vector<std::string> treeOf(const std::string& folder)
{
    std::vector<std::string> found;
    // Folders themselves are not listed, so an empty one would go unnoticed. generic_string()
    // writes forward slashes on each platform, which lets the expected lists be written in one
    // way.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            found.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
    }
    // A directory iterator promises no order. Sorting goes by character codes, so capitals come
    // before small letters and a space before a dot; the expected lists have to follow this.
    std::sort(found.begin(), found.end());
    return found;
}

// Each test has its own sources, output folder and home folder, so what is "already there" is only
// what the test itself put there by an earlier run.
class CliDestinations : public ::testing::Test {
protected:
    void SetUp() override { m_setup.home = fromPath(m_home.path()); }

    // A real sound clip at a path below the sources.
    std::string source(const std::string& relative) const
    {
        // The folders on the way are made as needed. copy_file without options throws when the
        // target exists, so a relative path can be used once in a test.
        const std::filesystem::path path = m_sources.file(relative);
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::copy_file(clipPath(Clip::AudioOnly), path);
        return path.string();
    }

    // Runs the command with JSON, the MP3 profile and the fixture's output folder, followed by the
    // words given. Tests that must leave out one of these, or need another output folder, call
    // runCli themselves.
    CliResult convert(const QStringList& more) const
    {
        return runCli(QStringList{QStringLiteral("--json"), QStringLiteral("-p"), kMp3Profile, QStringLiteral("-o"),
                                  fromPath(m_output.path())}
                          + more,
                      m_setup);
    }

    TempFolder m_output;
    TempFolder m_sources;
    TempFolder m_home;
    CliSetup m_setup;
};

// A time no run of these tests can produce, so an output that still carries it was not written
// again. It is in whole seconds, so a file system that keeps no fractions gives back the same
// value.
const QDateTime kLongAgo = QDateTime::fromSecsSinceEpoch(1500000000);

} // namespace

// A second run over outputs that are there: each choice of --if-exists.
TEST_F(CliDestinations, AnOutputAlreadyThere)
{
    const QString clip = fromPath(source("clip.wav"));
    const QString other = fromPath(source("other.wav"));
    // This first run creates the outputs that all the cases below then meet.
    ASSERT_EQ(convert({clip, other}).exitCode, 0);
    const QString first = fromPath(m_output.file("clip.wav.mp3"));

    // The order matters, as the cases share one output folder. keep-both comes last because it
    // adds two files, which would be extra names in the listings of the cases before it.
    const struct {
        const char* choice; // empty: the default
        const char* mark;
        bool replaced;
        std::vector<std::string> outputs;
    } cases[] = {
        {"", "converted", true, {"clip.wav.mp3", "other.wav.mp3"}},
        {"replace", "converted", true, {"clip.wav.mp3", "other.wav.mp3"}},
        {"skip", "skipped", false, {"clip.wav.mp3", "other.wav.mp3"}},
        {"keep-both", "converted", false, {"clip (2).wav.mp3", "clip.wav.mp3", "other (2).wav.mp3", "other.wav.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // Both outputs are dated back before each case, since the case before may have rewritten
        // them. ReadWrite opens a file without emptying it, where WriteOnly would truncate it.
        for (const char* name : {"clip.wav.mp3", "other.wav.mp3"}) {
            QFile kept(fromPath(m_output.file(name)));
            ASSERT_TRUE(kept.open(QIODevice::ReadWrite) && kept.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
        }
        QStringList words{clip, other};
        // The first case leaves the option out altogether and expects the same as "replace", which
        // pins down the default.
        if (*c.choice)
            words = QStringList{QStringLiteral("--if-exists"), QString::fromLatin1(c.choice)} + words;
        const CliResult run = convert(words);
        EXPECT_EQ(run.exitCode, 0) << run.outText().toStdString() << run.errText().toStdString();
        const QList<QJsonObject> ended = run.ended();
        ASSERT_EQ(ended.size(), 2);
        for (const QJsonObject& event : ended)
            EXPECT_EQ(event.value(QStringLiteral("mark")).toString(), QLatin1String(c.mark));
        // One flag gives both expected counts: a skipped pair is 2 skipped and 0 converted, the
        // other cases 0 skipped and 2 converted. Skipping alone still exits with 0.
        const bool skipped = QLatin1String(c.mark) == QLatin1String("skipped");
        EXPECT_EQ(run.summary().value(QStringLiteral("skipped")).toInt(), skipped ? 2 : 0);
        EXPECT_EQ(run.summary().value(QStringLiteral("converted")).toInt(), skipped ? 0 : 2);
        // Tells a rewritten output from an untouched one by its time, because the file names are
        // the same for "replace" and "skip".
        EXPECT_EQ(QFileInfo(first).lastModified() != kLongAgo, c.replaced);
        EXPECT_EQ(m_output.entries(), c.outputs);
        if (skipped) {
            // A skipped file reports no output of its own, even though a file of that name is
            // there; the reason names that file.
            EXPECT_TRUE(ended.first().value(QStringLiteral("output")).isNull());
            EXPECT_TRUE(ended.first().value(QStringLiteral("reason")).toString().contains(
                QStringLiteral("clip.wav.mp3 is already there")));
        }
        if (QLatin1String(c.choice) == QLatin1String("keep-both")) {
            // The number goes behind the source's base name and not before the last extension:
            // clip (2).wav.mp3, not clip.wav (2).mp3.
            EXPECT_EQ(ended.first().value(QStringLiteral("output")).toString(), fromPath(m_output.file("clip (2).wav.mp3")));
            EXPECT_TRUE(probe(m_output.file("clip (2).wav.mp3")).ok);
        }
    }

    // Read as text: the line says so, and the summary counts it.
    const CliResult lines = runCli({QStringLiteral("-p"), kMp3Profile, QStringLiteral("-o"), fromPath(m_output.path()),
                                    QStringLiteral("--if-exists"), QStringLiteral("skip"), clip},
                                   m_setup);
    EXPECT_EQ(lines.exitCode, 0);
    // The whole line is compared, with the source's full path but only the name of the output that
    // was in the way.
    EXPECT_TRUE(lines.lines().contains(QStringLiteral("Skipped: ") + clip + QStringLiteral(": clip.wav.mp3 is already there")))
        << lines.outText().toStdString();
    EXPECT_TRUE(lines.outText().contains(QStringLiteral("1 skipped"))) << lines.outText().toStdString();
}

// A skipped file is not a failure, but a failed one still is.
TEST_F(CliDestinations, SkippedAndFailedTogetherExitOne)
{
    // One run leaves clip.wav.mp3 behind, so the next run skips that source and fails on the
    // damaged one. The exit status must follow the failure.
    const QString clip = fromPath(source("clip.wav"));
    ASSERT_EQ(convert({clip}).exitCode, 0);
    writeWholeFile(m_sources.file("damaged.wav"), "this is no sound\n");
    const CliResult run = convert({QStringLiteral("--if-exists"), QStringLiteral("skip"), clip,
                                   fromPath(m_sources.file("damaged.wav"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.summary().value(QStringLiteral("skipped")).toInt(), 1);
    EXPECT_EQ(run.summary().value(QStringLiteral("failed")).toInt(), 1);
}

// Beside each source: no output folder needed, each output in its source's
// folder, nothing in the output folder when one is given anyway.
TEST_F(CliDestinations, BesideEachSource)
{
    source("one/a.wav");
    source("two/deeper/b.wav");
    // One source is named as a file and the other found by searching the folder "two", so both
    // ways of naming a source are covered.
    const QStringList files{fromPath(m_sources.file("one/a.wav")), fromPath(m_sources.file("two"))};
    // No -o is given, which is why this run does not go through convert().
    const CliResult alone = runCli(QStringList{QStringLiteral("--json"), QStringLiteral("-p"), kMp3Profile,
                                               QStringLiteral("--beside-source")}
                                       + files,
                                   m_setup);
    ASSERT_EQ(alone.exitCode, 0) << alone.errText().toStdString();
    EXPECT_EQ(treeOf(m_sources.path()),
              (std::vector<std::string>{"one/a.wav", "one/a.wav.mp3", "two/deeper/b.wav", "two/deeper/b.wav.mp3"}));
    for (const QJsonObject& event : alone.ended()) {
        // Compares each pair within one event: the output is the source's own path with .mp3
        // added, so the folder is the same by necessity.
        EXPECT_EQ(event.value(QStringLiteral("output")).toString(),
                  event.value(QStringLiteral("source")).toString() + QStringLiteral(".mp3"));
    }

    // A second run keeps both, beside the source too.
    const CliResult again = convert(QStringList{QStringLiteral("--beside-source"), QStringLiteral("--if-exists"),
                                                QStringLiteral("keep-both")}
                                    + files);
    ASSERT_EQ(again.exitCode, 0);
    // The folder "two" now also holds b.wav.mp3 from the first run. The checks name the two
    // numbered outputs and do not compare the whole tree.
    EXPECT_TRUE(probe(m_sources.file("one/a (2).wav.mp3")).ok);
    EXPECT_TRUE(probe(m_sources.file("two/deeper/b (2).wav.mp3")).ok);
    // convert() did pass an output folder this time, and --beside-source must win over it.
    EXPECT_EQ(m_output.entries(), std::vector<std::string>{});
}

// The folder given keeps its own name and tree under the output folder; a
// file named on its own goes straight into it.
TEST_F(CliDestinations, KeepFolderStructure)
{
    source("Holiday/a.wav");
    source("Holiday/Day 1/b.wav");
    source("Holiday/Day 1/evening/c.wav");
    const std::string lone = source("lone.wav");
    // The folder and the lone file go into the same run, so the two rules are seen side by side:
    // a.wav lands in Holiday, lone.wav at the top.
    const CliResult run = convert({QStringLiteral("--keep-folder-structure"), fromPath(m_sources.file("Holiday")), fromPath(lone)});
    ASSERT_EQ(run.exitCode, 0) << run.errText().toStdString();
    // In the sorted order of treeOf: "Day 1" comes before "a.wav" because capitals sort first.
    const std::vector<std::string> tree{"Holiday/Day 1/b.wav.mp3", "Holiday/Day 1/evening/c.wav.mp3",
                                        "Holiday/a.wav.mp3", "lone.wav.mp3"};
    EXPECT_EQ(treeOf(m_output.path()), tree);
    EXPECT_TRUE(probe(m_output.file("Holiday/Day 1/evening/c.wav.mp3")).ok);

    // Given from inside, a folder's tree starts at that folder.
    TempFolder second;
    // A second output folder keeps the first run's files out of the listing. Only the last part of
    // the given path is kept, so the tree starts with "Day 1" and "Holiday" does not appear.
    const CliResult inside = runCli({QStringLiteral("--keep-folder-structure"), QStringLiteral("-p"), kMp3Profile,
                                     QStringLiteral("-o"), fromPath(second.path()), fromPath(m_sources.file("Holiday/Day 1"))},
                                    m_setup);
    ASSERT_EQ(inside.exitCode, 0);
    EXPECT_EQ(treeOf(second.path()), (std::vector<std::string>{"Day 1/b.wav.mp3", "Day 1/evening/c.wav.mp3"}));
}

// --settings takes the window's destinations where the command line leaves
// them open; an option given wins.
TEST_F(CliDestinations, TheWindowsDestinationsWithSettings)
{
    source("Holiday/Day 1/b.wav");
    const QString config = fromPath(m_home.file(".config/Reelshift"));
    QDir().mkpath(config);
    // The profile, the folder structure and the choice for existing outputs are all stored, so the
    // words below can leave out all three.
    writeWholeFile((config + QStringLiteral("/Reelshift.ini")).toStdString(),
                   "[Options]\nOp1=MP3 Sound (MP3)\nKeepFolderStructure=True\nIfOutputExists=Skip\n");
    const QStringList words{QStringLiteral("--json"), QStringLiteral("--settings"), QStringLiteral("-o"),
                            fromPath(m_output.path()), fromPath(m_sources.file("Holiday"))};

    const CliResult first = runCli(words, m_setup);
    ASSERT_EQ(first.exitCode, 0) << first.errText().toStdString();
    // Without the stored folder structure the output would be b.wav.mp3 at the top of the folder,
    // as the last run of this test shows.
    EXPECT_EQ(treeOf(m_output.path()), std::vector<std::string>{"Holiday/Day 1/b.wav.mp3"});

    // The same words again: the output now exists, and the stored Skip decides, where the
    // command's own default would replace it.
    const CliResult second = runCli(words, m_setup);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.summary().value(QStringLiteral("skipped")).toInt(), 1);

    const CliResult over = runCli(words + QStringList{QStringLiteral("--if-exists"), QStringLiteral("keep-both")}, m_setup);
    EXPECT_EQ(over.exitCode, 0);
    // The stored folder structure still holds while only the choice for existing outputs is
    // overridden, so the numbered file lands in the same subfolder.
    EXPECT_EQ(treeOf(m_output.path()),
              (std::vector<std::string>{"Holiday/Day 1/b (2).wav.mp3", "Holiday/Day 1/b.wav.mp3"}));

    // Without --settings they are not read.
    const CliResult without = runCli({QStringLiteral("--json"), QStringLiteral("-p"), kMp3Profile, QStringLiteral("-o"),
                                      fromPath(m_output.path()), fromPath(m_sources.file("Holiday"))},
                                     m_setup);
    EXPECT_EQ(without.exitCode, 0);
    // The flat name shows that the stored folder structure was left alone. The outputs under
    // "Holiday" from the runs before are still there and are not looked at.
    EXPECT_TRUE(QFileInfo::exists(fromPath(m_output.file("b.wav.mp3"))));
}
