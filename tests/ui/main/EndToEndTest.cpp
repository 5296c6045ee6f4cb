// The window converting a real clip with the real conversion tool and FFmpeg.
#include "MainWindowFixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

using EndToEndTest = MainWindowTest;

TEST_F(EndToEndTest, ConvertsAClipAndReportsAMissingOneAsFailed)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);

    QDir().mkpath(inputFolder());
    const int made = QProcess::execute(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i",
                                                "sine=frequency=440:duration=1", "-f", "lavfi", "-i",
                                                "testsrc=size=160x120:rate=10:duration=1", "-shortest",
                                                inputPath("clip.avi")});
    ASSERT_EQ(made, 0);

    auto w = openWindow();
    queue(*w, {"clip.avi", "missing.avi"});
    w->Combo1->setCurrentText("MP3 Sound (MP3)");
    w->imgConvert_Click();

    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    EXPECT_EQ(w->Label9->text(), "Done");
    const QFileInfo output(w->txtOutput->text() + "clip.avi.mp3");
    EXPECT_TRUE(output.isFile());
    EXPECT_GT(output.size(), 0);

    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Failed");
    EXPECT_TRUE(idleLook(*w));
    EXPECT_FALSE(QFileInfo::exists(w->txtOutput->text() + "missing.avi.mp3"));
}
