// Where the outputs of a real batch go (the real tool and FFmpeg): a dropped
// tree kept under the output folder (and kept with the queue), beside each
// source, and each choice for an output already there; and a batch that runs
// out of entries while a drop of 10,000 files is still going in.
#include "MainWindowFixture.h"

#include "ToolHarness.h"

#include "batch/OutputDestination.h"
#include "outputfolder/InstalledProgram.h"
#include "ui/keptqueue/KeptExtras.h"
#include "ui/keptqueue/QueueFile.h"
#include "ui/keptqueue/QueueKeeper.h"
#include "ui/main/PictureButton.h"
#include "ui/marks/QueueMarkDelegate.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <sys/stat.h>

namespace {

// An audio-only profile: the output is named after the whole source name, so clip.wav becomes
// clip.wav.mp3.
const char kMp3Profile[] = "MP3 Sound (MP3)";

std::string bytesOf(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Existence alone would pass a text file or a cut-off output, so the file is probed: one audio
// stream in an MP3 container, longer than 1.5 seconds.
bool isMp3Output(const QString& path)
{
    const Probe probed = probe(bytesOf(path));
    return probed.ok && probed.formatName == "mp3" && probed.audio.size() == 1 && probed.duration > 1.5;
}

} // namespace

class DestinationsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The tool needs ffmpeg to convert and isMp3Output needs ffprobe. A skip raised in SetUp
        // also keeps the test body from running.
        if (ffmpegPath().empty() || ffprobePath().empty())
            GTEST_SKIP() << "ffmpeg is not installed";
        folder.installTool(REAL_TOOL_PATH);
        // Read once and held in memory: clip() writes copies of it, and a test can compare a
        // source with it after a batch to see that the source is untouched.
        m_clip = readWholeFile(clipPath(Clip::AudioOnly));
        ASSERT_FALSE(m_clip.empty());
    }

    // A clip at a path below the input folder ('/' between its parts).
    QString clip(const QString& relative) const
    {
        // The missing parent folders are made on the way, so a test builds a whole tree by naming
        // its files.
        const QString path = QDir::toNativeSeparators(inputFolder() + "/" + relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeWholeFile(bytesOf(path), m_clip);
        return path;
    }

    // Opens a window with the MP3 profile and the given rules already set, so a test only has to
    // add entries and convert. One conversion runs at a time unless the caller asks for more.
    std::unique_ptr<frmMain> window(const DestinationRules& rules, int simultaneous = 1)
    {
        auto w = openWindow();
        w->Combo1->setCurrentText(kMp3Profile);
        w->setDestinationRules(rules);
        w->setSimultaneousConversions(simultaneous);
        return w;
    }

    // Hands the paths over as a file manager would, then waits until the entries are in, because a
    // drop goes on after dropOnQueue returns. A failed ASSERT here leaves only this helper; the
    // calling test carries on.
    void drop(frmMain& w, const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        QMimeData data;
        data.setUrls(urls);
        dropOnQueue(w, data);
        ASSERT_TRUE(waitForDrop(w));
    }

    // Runs one batch to its end. Entries that fail or are skipped do not make this fail; the
    // caller checks the marks afterwards.
    static void convert(frmMain& w)
    {
        w.imgConvert_Click();
        ASSERT_TRUE(tickUntil(w, [&] { return !w.batchRunning(); }, 120000));
    }

    // The output folder without the closing separator its field may hold, so that "/name" can be
    // added and the result compared with a cleaned destination path.
    QString media(frmMain& w) const { return QDir::cleanPath(w.txtOutput->text()); }

    std::string m_clip;
};

TEST_F(DestinationsTest, ADroppedTreeIsKeptUnderTheOutputFolderAndWithTheQueue)
{
    clip("Holiday/intro.wav");
    clip("Holiday/Day 1/clip.wav");
    clip("Holiday/Day 2/clip.wav");
    clip("Holiday/Day 10/clip.wav");
    // Neither of these two may become an entry. The hidden file holds a real clip, so its content
    // gives no ground for leaving it out.
    writeWholeFile(bytesOf(inputPath("Holiday/Day 1/notes.txt")), "not a clip");
    writeWholeFile(bytesOf(inputPath("Holiday/Day 1/.hidden.wav")), m_clip);
    // Dropped by itself and not through a folder, so it has no base folder and its output goes
    // straight into the output folder.
    const QString alone = clip("alone.wav");
    DestinationRules rules;
    rules.keepFolderStructure = true;
    {
        auto w = window(rules);
        drop(*w, {inputPath("Holiday"), alone});
        // The folder's own file comes before those in its subfolders, and Day 2 comes before Day
        // 10: numbers count as numbers, where plain text order would put Day 10 first.
        EXPECT_EQ(listLines(w->lstFilename), QStringList({"intro.wav", "clip.wav", "clip.wav", "clip.wav", "alone.wav"}));
        EXPECT_EQ(listLines(w->lstPath), QStringList({inputPath("Holiday"), inputPath("Holiday/Day 1"),
                                                  inputPath("Holiday/Day 2"), inputPath("Holiday/Day 10"),
                                                  inputFolder()}));
        convert(*w);
        const QString out = media(*w);
        // The base folder is the parent of what was dropped, so the name Holiday is itself part of
        // the output path: Holiday/Day 1/clip.wav under the input folder becomes Holiday/Day
        // 1/clip.wav.mp3 under the output folder.
        for (const char* made : {"Holiday/intro.wav.mp3", "Holiday/Day 1/clip.wav.mp3", "Holiday/Day 2/clip.wav.mp3",
                                 "Holiday/Day 10/clip.wav.mp3", "alone.wav.mp3"})
            EXPECT_TRUE(isMp3Output(out + "/" + made)) << made;
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(markAt(*w, row), QueueMark::Converted) << row;
        EXPECT_EQ(listLines(w->lstFilename).size(), 5);
        // The same queue again, with the tree not kept: one folder, numbered.
        rules.keepFolderStructure = false;
        w->setDestinationRules(rules);
        // An empty folder, so the numbers come from the batch alone: three entries named clip.wav
        // give clip, clip (2) and clip (3).
        const QString flat = out + "/flat";
        QDir().mkpath(flat);
        w->txtOutput->setText(flat);
        convert(*w);
        for (const char* made : {"intro.wav.mp3", "clip.wav.mp3", "clip (2).wav.mp3", "clip (3).wav.mp3"})
            EXPECT_TRUE(isMp3Output(flat + "/" + made)) << made;
        // The queue has to be on disk before this window goes at the end of the block, since the
        // kept file is read back below.
        w->queueKeeper().startKeeping();
        w->queueKeeper().flush();
    }

    // The queue file is still one an earlier version reads whole; the base
    // folders come back beside it.
    const QString kept = QueueKeeper::defaultPath();
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QueueFile::Contents contents = QueueFile::decode(file.readAll());
    ASSERT_EQ(contents.state, QueueFile::State::Readable);
    // Entry 1 is Day 1/clip.wav, which does have a base folder; decoding the queue file alone must
    // leave it empty, and KeptExtras then fills it in.
    EXPECT_TRUE(contents.entries[1].baseFolder.isEmpty()) << "not in the queue file";
    KeptEntries entries = contents.entries;
    KeptExtras(kept).read(entries, contents.stamp);
    EXPECT_EQ(entries[1].baseFolder, inputFolder());
    EXPECT_TRUE(entries[4].baseFolder.isEmpty());

    auto again = openWindow();
    // The same round trip through a new window: row 3, from Day 10, gets its base folder back,
    // while row 4, dropped alone, has no value for the role at all, not even an empty one.
    again->queueKeeper().restore(again->queueKeeper().takeKept());
    ASSERT_EQ(again->lstPath->count(), 5);
    EXPECT_EQ(again->lstPath->item(3)->data(QueueBaseFolderRole).toString(), inputFolder());
    EXPECT_FALSE(again->lstPath->item(4)->data(QueueBaseFolderRole).isValid());
}

TEST_F(DestinationsTest, BesideEachSourceEachFolderIsAskedAndNoSourceIsReplaced)
{
    // Sources outside the program folder, and one in a folder that takes no
    // files: locked, or (as root, who may write anywhere) in the folder of an
    // installed program.
    QTemporaryDir outside;
    const auto put = [&](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeWholeFile(bytesOf(path), m_clip);
        return path;
    };
    const QString first = put(outside.filePath("a/first.wav"));
    const QString third = put(outside.filePath("b/third.wav"));
    QString lockedFolder = outside.filePath("locked");
    put(lockedFolder + "/second.wav");
    QString reason = "files cannot be written to the folder " + lockedFolder;
    // Getting a different path back means the folder could not be locked. Its mode is then
    // restored, and the second source moves to the input folder, which the mark file makes count
    // as an installed program's; the expected reason changes with it.
    if (unwritableFolder(bytesOf(lockedFolder)) != bytesOf(lockedFolder)) {
        ::chmod(bytesOf(lockedFolder).c_str(), 0755);
        folder.writeFile(installedMarkName().toStdString(), "installed\n");
        lockedFolder = inputFolder();
        put(inputPath("second.wav"));
        reason = inputFolder() + " is the installed program's own folder";
    }
    const QString second = QDir(lockedFolder).filePath("second.wav");
    DestinationRules rules;
    rules.besideSource = true;
    auto w = window(rules, 2);
    // The output folder's field and buttons say it is not used.
    EXPECT_FALSE(w->txtOutput->isEnabled());
    EXPECT_FALSE(w->imgBrowse->isEnabled());
    EXPECT_FALSE(w->mmuSelectFolder->isEnabled());
    EXPECT_TRUE(w->Label10->text().contains("beside each source"));
    // Even a missing output folder does not keep the batch from starting.
    w->txtOutput->setText(inputPath("not there"));
    // The refused source stands in the middle, so the third output shows that one refusal does not
    // end the batch.
    drop(*w, {first, second, third});
    convert(*w);
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(isMp3Output(first + ".mp3"));
    EXPECT_TRUE(isMp3Output(third + ".mp3"));
    EXPECT_EQ(markAt(*w, 1), QueueMark::Failed);
    EXPECT_EQ(reasonAt(*w, 1), reason);
    EXPECT_FALSE(QFileInfo::exists(second + ".mp3"));
    ::chmod(bytesOf(outside.filePath("locked")).c_str(), 0755);

    // A custom format without an extension would write over the source.
    w->Combo1->setCurrentText("Custom Format");
    // With no extension the output name equals the source name, and beside the source that is the
    // very same file. The entry has to fail, and the byte comparison below shows that nothing was
    // written first.
    w->Combo9->setEditText(QString());
    w->mmuClearAllFiles_Click();
    drop(*w, {first});
    convert(*w);
    EXPECT_EQ(markAt(*w, 0), QueueMark::Failed);
    EXPECT_EQ(readWholeFile(bytesOf(first)), m_clip);

    rules.besideSource = false;
    w->setDestinationRules(rules);
    EXPECT_TRUE(w->txtOutput->isEnabled());
    EXPECT_TRUE(w->imgBrowse->isEnabled());
    EXPECT_EQ(w->Label10->text(), "Output Directory:");
}

// One case of the parameterized test. The title becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct ExistingRow {
    const char* title;
    ExistingOutput choice;
    int simultaneous;
};

class ExistingOutputTest : public DestinationsTest, public ::testing::WithParamInterface<ExistingRow> {};

TEST_P(ExistingOutputTest, AnOutputAlreadyThereIsReplacedKeptOrSkipped)
{
    const ExistingRow& row = GetParam();
    const QString source = clip("clip.wav");
    const QString other = clip("other.wav");
    DestinationRules rules;
    rules.existing = row.choice;
    auto w = window(rules, row.simultaneous);
    const QString out = media(*w);
    // Text that is no MP3, so a probe tells a replaced file and a byte comparison tells a kept
    // one.
    const std::string older = "an earlier conversion";
    writeWholeFile(bytesOf(out + "/clip.wav.mp3"), older);
    drop(*w, {source, other});
    convert(*w);

    // Row 0 is the entry whose output name is taken. The record is null when the entry did not
    // run, which is why the cases that read it assert it first.
    const SharedRunRecord run = runRecordOf(w->lstFilename->item(0));
    switch (row.choice) {
    case ExistingOutput::Replace:
        EXPECT_EQ(markAt(*w, 0), QueueMark::Converted);
        EXPECT_TRUE(isMp3Output(out + "/clip.wav.mp3"));
        ASSERT_TRUE(run);
        EXPECT_EQ(QDir::cleanPath(run->destination), out + "/clip.wav.mp3");
        break;
    case ExistingOutput::KeepBoth:
        EXPECT_EQ(markAt(*w, 0), QueueMark::Converted);
        EXPECT_EQ(readWholeFile(bytesOf(out + "/clip.wav.mp3")), older);
        EXPECT_TRUE(isMp3Output(out + "/clip (2).wav.mp3"));
        ASSERT_TRUE(run);
        EXPECT_EQ(QDir::cleanPath(run->destination), out + "/clip (2).wav.mp3") << "what the window shows";
        EXPECT_EQ(QueueMarkDelegate::toolTipOf(w->lstFilename->model()->index(0, 0)),
                  "Saved as \"clip (2).wav.mp3\": \"clip.wav.mp3\" is already there");
        break;
    case ExistingOutput::Skip:
        EXPECT_EQ(markAt(*w, 0), QueueMark::Skipped);
        EXPECT_EQ(reasonAt(*w, 0), "Skipped: clip.wav.mp3 is already there");
        EXPECT_EQ(readWholeFile(bytesOf(out + "/clip.wav.mp3")), older);
        EXPECT_FALSE(run) << "it never ran";
        // The one converted entry is other.wav, whose output name was free; it has to convert
        // whatever the choice for the first.
        EXPECT_TRUE(w->lblSummary->text().contains("1 converted, 0 failed, 0 stopped, 1 skipped in"))
            << w->lblSummary->text().toStdString();
        w->lstFilename->setCurrentRow(0);
        EXPECT_EQ(w->lblReason->text(), "Skipped: clip.wav.mp3 is already there");
        break;
    }
    EXPECT_EQ(markAt(*w, 1), QueueMark::Converted);
    EXPECT_TRUE(isMp3Output(out + "/other.wav.mp3"));
}

const ExistingRow kExistingRows[] = {
    {"Replace", ExistingOutput::Replace, 1},
    {"KeepBoth", ExistingOutput::KeepBoth, 1},
    {"KeepBothTwoAtATime", ExistingOutput::KeepBoth, 2},
    {"Skip", ExistingOutput::Skip, 1},
    {"SkipTwoAtATime", ExistingOutput::Skip, 2},
};

INSTANTIATE_TEST_SUITE_P(Rows, ExistingOutputTest, ::testing::ValuesIn(kExistingRows),
                         [](const ::testing::TestParamInfo<ExistingRow>& info) { return std::string(info.param.title); });

// The batch is running when a drop of 10,000 files arrives; its one entry
// ends before any of them is in. It waits for them instead of ending, and
// goes on with them.
TEST_F(DestinationsTest, ABatchThatRunsOutOfEntriesWaitsForADropStillGoingIn)
{
    // Takes the place of the real tool from SetUp. The sources here are empty files, which FFmpeg
    // could not convert.
    folder.installFakeTool();
    const QString many = inputPath("many");
    QDir().mkpath(many);
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(QFile(many + QStringLiteral("/clip %1.wav").arg(i, 5, 10, QLatin1Char('0'))).open(QIODevice::WriteOnly));
    for (const int simultaneous : {1, 2}) {
        auto w = window(DestinationRules(), simultaneous);
        queue(*w, {"first.avi"});
        w->imgConvert_Click();
        // The drop must arrive during the run of the first entry, so the tool has to be seen
        // working on it before anything is dropped.
        ASSERT_TRUE(waitForToolWith("first.avi"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(many)});
        dropOnQueue(*w, data);
        // Guards the test itself: had the whole drop gone in at once, the batch would have nothing
        // to wait for and the checks below would prove nothing.
        ASSERT_TRUE(w->entriesComing());
        // The first entry's run ends; nothing of the drop is in yet.
        ASSERT_TRUE(tickUntil(*w, [&] { return markAt(*w, 0) == QueueMark::Converted; }));
        EXPECT_TRUE(w->batchRunning()) << simultaneous;
        ASSERT_TRUE(waitForDrop(*w));
        EXPECT_EQ(w->lstFilename->count(), 10001);
        // Row 1 is the first dropped file, so its mark shows that the waiting batch took up the
        // new entries.
        ASSERT_TRUE(tickUntil(*w, [&] { return markAt(*w, 1) == QueueMark::Converted; })) << simultaneous;
        EXPECT_TRUE(w->batchRunning());
        // Thousands of entries are still waiting; clearing them and stopping ends the batch
        // without converting them all, and the next round opens its own window.
        w->mmuClearAllFiles_Click();
        w->imgStop_Click();
        ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
    }
}
