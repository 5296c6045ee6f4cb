// What the window knows of its queued files before converting them, with the
// real tool and FFmpeg: each file's details and its output's estimate in the
// panel, the question before a batch whose outputs may not fit, and the one
// message of a batch a full disk stopped (on a real small disk).
#include "MainWindowFixture.h"
#include "ToolHarness.h"

#include "filedetails/MediaDetails.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>

namespace {

const char* const kSmallDiskVariable = "REELSHIFT_TEST_SMALL_DISK";

bool allDetailsIn(const frmMain& window)
{
    for (int row = 0; row < window.lstFilename->count(); ++row) {
        if (!window.lstFilename->item(row)->data(QueueDetailsRole).isValid())
            return false;
    }
    return true;
}

} // namespace

class FileDetailsTest : public MainWindowTest {};

// A clip, a sound and a file that is no clip: each gets its details in the
// background; the selected one's show in the panel with its output's size,
// "about" where the profile sets a quality. The unreadable one says so and
// is not failed by it.
TEST_F(FileDetailsTest, ThePanelShowsTheSelectedFilesDetails)
{
    folder.installTool(REAL_TOOL_PATH);
    QDir().mkpath(inputFolder());
    ASSERT_TRUE(QFile::copy(QString::fromStdString(clipPath(Clip::VideoAndAudio)), inputPath("clip.avi")));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(clipPath(Clip::AudioOnly)), inputPath("song.wav")));
    QFile notes(inputPath("notes.avi"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("Shopping list\n");
    notes.close();

    auto w = openWindow();
    w->show();
    w->Combo1->setCurrentText(QStringLiteral("MP3 Sound (MP3)"));
    queue(*w, {QStringLiteral("clip.avi"), QStringLiteral("song.wav"), QStringLiteral("notes.avi")});
    w->lstFilename->setCurrentRow(0);
    ASSERT_TRUE(waitFor([&] { return allDetailsIn(*w); }));

    const QString clipSize = QFileInfo(inputPath("clip.avi")).size() < 1024 * 1024 ? QStringLiteral(" KB") : QString();
    QString shown = w->lblDetails->text();
    EXPECT_TRUE(w->lblDetails->isVisible());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Length 0:01.5"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(clipSize)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\n400x300, 25 fps\nCodecs: mpeg4, pcm_s16le\n"))) << shown.toStdString();
    // 128 kbit/s for 1.5 s, and the container's share.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Output: 24 KB (bitrates x length)"))) << shown.toStdString();

    w->Combo1->setCurrentText(QStringLiteral("AVI (MPEG4-DivX-Compatible)"));
    shown = w->lblDetails->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("Output: about "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("(a guess: the profile sets a quality)"))) << shown.toStdString();

    w->lstFilename->setCurrentRow(1);
    shown = w->lblDetails->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Length 0:02.00, "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\nCodecs: pcm_s16le\n"))) << shown.toStdString();

    w->lstFilename->setCurrentRow(2);
    EXPECT_EQ(w->lblDetails->text(), QStringLiteral("Its details could not be read: the source is not a sound or "
                                                    "video file, or it is damaged"));
    EXPECT_EQ(queueMarkOf(w->lstFilename->item(2)), QueueMark::None);
}

// Outputs bigger than the drive's free space (a stand-in here) are asked
// about once, before anything starts: Cancel starts nothing, "Convert
// Anyway" the batch as always. With room enough nothing is asked.
TEST_F(FileDetailsTest, ABatchThatMayNotFitIsAskedAbout)
{
    folder.installTool(REAL_TOOL_PATH);
    QDir().mkpath(inputFolder());
    for (const char* name : {"a.wav", "b.wav"})
        ASSERT_TRUE(QFile::copy(QString::fromStdString(clipPath(Clip::AudioOnly)), inputPath(name)));
    TempFolder output;

    auto w = openWindow();
    w->txtOutput->setText(QString::fromStdString(output.path()));
    w->Combo1->setCurrentText(QStringLiteral("WAVE Sound (WAV)")); // 328 kB a file
    queue(*w, {QStringLiteral("a.wav"), QStringLiteral("b.wav")});
    ASSERT_TRUE(waitFor([&] { return allDetailsIn(*w); }));

    quint64 free = 100'000;
    w->setFreeSpaceSource([&](const std::string&) { return platform::DiskSpace{true, free, "stand-in"}; });
    QStringList asked;
    bool anyway = false;
    w->setFitQuestion([&](const QString& text) {
        asked << text;
        return anyway;
    });

    w->imgConvert_Click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("The converted files need about 660 KB on the drive of %1, but only 98 KB "
                                       "is free there.")
                            .arg(QString::fromStdString(output.path())));
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(queueMarkOf(w->lstFilename->item(0)), QueueMark::None);

    anyway = true;
    w->imgConvert_Click();
    EXPECT_EQ(asked.size(), 2);
    bool sawFailed = false;
    ASSERT_TRUE(tickUntilBatchEnds(*w, sawFailed, 60000));
    EXPECT_EQ(queueMarkOf(w->lstFilename->item(1)), QueueMark::Converted);

    free = 10'000'000;
    w->imgConvert_Click();
    EXPECT_EQ(asked.size(), 2);
    ASSERT_TRUE(tickUntilBatchEnds(*w, sawFailed, 60000));
}

// Run by the test below inside a mount namespace of its own, with a 512 kB
// tmpfs at the folder the variable names; skipped anywhere else.
TEST_F(FileDetailsTest, OnASmallDisk)
{
    const char* disk = std::getenv(kSmallDiskVariable);
    if (!disk || !*disk)
        GTEST_SKIP() << "run by FileDetailsTest.AFullDiskStopsTheBatchOnce";
    folder.installTool(REAL_TOOL_PATH);
    QDir().mkpath(inputFolder());
    const QStringList names = {QStringLiteral("a.wav"), QStringLiteral("b.wav"), QStringLiteral("c.wav"),
                               QStringLiteral("d.wav")};
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(QString::fromStdString(clipPath(Clip::AudioOnly)), inputPath(name)));

    auto w = openWindow();
    w->setFitQuestion([](const QString&) { return true; });
    w->txtOutput->setText(QString::fromLocal8Bit(disk));
    w->Combo1->setCurrentText(QStringLiteral("WAVE Sound (WAV)"));
    queue(*w, names);
    w->imgConvert_Click();
    bool sawFailed = false;
    ASSERT_TRUE(tickUntilBatchEnds(*w, sawFailed, 60000));
    ASSERT_TRUE(waitFor([&] { return !prompts.empty(); }, 5000));

    const QString full = QStringLiteral("The disk of %1 is full: 0 bytes free. The batch is stopped; the file being "
                                        "converted was not kept.")
                             .arg(QString::fromLocal8Bit(disk));
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, full);
    EXPECT_EQ(queueMarkOf(w->lstFilename->item(0)), QueueMark::Converted);
    EXPECT_EQ(queueMarkOf(w->lstFilename->item(1)), QueueMark::Failed);
    EXPECT_EQ(queueReasonOf(w->lstFilename->item(1)), full);
    EXPECT_EQ(queueMarkOf(w->lstFilename->item(2)), QueueMark::None);
    EXPECT_EQ(queueMarkOf(w->lstFilename->item(3)), QueueMark::None);
    EXPECT_EQ(entriesOf(disk), std::vector<std::string>{"a.wav.wav"});
}

TEST_F(FileDetailsTest, AFullDiskStopsTheBatchOnce)
{
    TempFolder disk;
    const std::string unshare = programPath("unshare");
    if (unshare.empty()
        || runProgram({unshare, "-rm", "/bin/sh", "-c", "mount -t tmpfs -o size=64k tmpfs \"$0\"", disk.path()}).exitCode
               != 0)
        GTEST_SKIP() << "unshare cannot mount a small tmpfs here (no user namespaces)";
    QProcess inner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSmallDiskVariable), QString::fromStdString(disk.path()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    inner.setProcessEnvironment(environment);
    inner.setProcessChannelMode(QProcess::MergedChannels);
    inner.start(QString::fromStdString(unshare),
                {QStringLiteral("-rm"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs -o size=512k tmpfs \"$0\" && exec \"$@\""),
                 QString::fromStdString(disk.path()), QCoreApplication::applicationFilePath(),
                 QStringLiteral("--gtest_filter=FileDetailsTest.OnASmallDisk")});
    ASSERT_TRUE(inner.waitForFinished(120000));
    const QString output = QString::fromUtf8(inner.readAll());
    EXPECT_EQ(inner.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("SKIPPED"))) << output.toStdString();
}
