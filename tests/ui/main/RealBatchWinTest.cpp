// Windows: a batch through the window with the real tool and the Windows
// FFmpeg beside it, the window's timer running as in use, so the end of each
// tool run reaches the window through the process notifier as well as the
// ticks. Two files convert, one named in non-Latin scripts; Stop during the
// third leaves nothing of it.
#include "MainWindowFixture.h"

#include "support/ChildProcesses.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>

#include <filesystem>

namespace {

// The Windows FFmpeg is beside the tool in the build's program folder.
QString buildFfmpeg()
{
    return QFileInfo(QStringLiteral(REAL_TOOL_PATH)).absolutePath() + QStringLiteral("/ffmpeg.exe");
}

// Makes a clip with FFmpeg's own test sources.
::testing::AssertionResult makeClip(const QString& path, const QStringList& sources)
{
    QStringList args{"-nostdin", "-loglevel", "error", "-y"};
    args << sources << "-shortest" << path;
    const int exitCode = QProcess::execute(buildFfmpeg(), args);
    if (exitCode != 0)
        return ::testing::AssertionFailure() << "ffmpeg made no " << path.toStdString() << ": " << exitCode;
    return ::testing::AssertionSuccess();
}

} // namespace

using RealBatchWinTest = MainWindowTest;

TEST_F(RealBatchWinTest, ConvertsTwoFilesOneNamedInOtherScriptsAndStopLeavesNothingOfTheThird)
{
    if (!QFileInfo::exists(buildFfmpeg()))
        GTEST_SKIP() << "no ffmpeg.exe beside the tool (scripts/install-deps.sh --tests fetches it)";
    folder.installTool(REAL_TOOL_PATH);
    std::error_code error;
    std::filesystem::copy_file(buildFfmpeg().toStdWString(),
                               std::filesystem::path(folder.path()) / "ffmpeg.exe", error);
    ASSERT_FALSE(error) << error.message();

    QDir().mkpath(inputFolder());
    const QString video = QStringLiteral("testsrc=duration=1:size=160x120:rate=10");
    ASSERT_TRUE(makeClip(inputPath("first.avi"),
                         {"-f", "lavfi", "-i", video, "-f", "lavfi", "-i", "sine=duration=1"}));
    // FFmpeg is given plain names; the file system takes the other scripts.
    ASSERT_TRUE(makeClip(inputPath("second.avi"),
                         {"-f", "lavfi", "-i", video, "-f", "lavfi", "-i", "sine=frequency=880:duration=1"}));
    const QString otherScripts = QStringLiteral("音楽 Ωμέγα Привет.avi");
    ASSERT_TRUE(QFile::rename(inputPath("second.avi"), inputPath(otherScripts)));
    // Long enough to be stopped while it converts.
    ASSERT_TRUE(makeClip(inputPath("long.wav"), {"-f", "lavfi", "-i", "sine=duration=1200:sample_rate=8000"}));

    auto w = openWindow();
    w->Timer1->blockSignals(false);
    w->Combo1->setCurrentIndex(w->Combo1->findText("MP3 Sound (MP3)"));
    ASSERT_EQ(w->Combo1->currentText(), "MP3 Sound (MP3)");
    const QString in = QDir::toNativeSeparators(inputFolder());
    for (const QString& name : {QStringLiteral("first.avi"), otherScripts, QStringLiteral("long.wav")})
        w->AddQueueEntry(in, name);
    const QDir output(w->txtOutput->text());
    const auto partOfLong = [&] {
        return !output.entryList({".long.wav.part-*"}, QDir::Files | QDir::Hidden).isEmpty();
    };

    w->imgConvert_Click();
    ASSERT_TRUE(waitFor([&] { return markAt(*w, 2) == QueueMark::Running && partOfLong(); }, 120000))
        << "the third file did not start: " << reasonAt(*w, 0).toStdString() << " / "
        << reasonAt(*w, 1).toStdString();
    EXPECT_EQ(markAt(*w, 0), QueueMark::Converted) << reasonAt(*w, 0).toStdString();
    EXPECT_EQ(markAt(*w, 1), QueueMark::Converted) << reasonAt(*w, 1).toStdString();

    w->imgStop_Click();
    ASSERT_TRUE(waitFor([&] { return !w->batchRunning(); }, 60000));
    EXPECT_EQ(markAt(*w, 2), QueueMark::Stopped);
    EXPECT_TRUE(idleLook(*w));
    ASSERT_TRUE(waitUntilChildrenEnded());
    EXPECT_EQ(output.entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"first.avi.mp3", otherScripts + ".mp3"}));
    for (const QString& name : {QStringLiteral("first.avi.mp3"), otherScripts + ".mp3"})
        EXPECT_GT(QFileInfo(output.filePath(name)).size(), 1000) << name.toStdString();
}
