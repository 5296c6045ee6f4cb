// Files joining a queue get their details from the real tool's probe, in the
// background, onto their items.
#include "support/QtText.h"
#include "filedetails/FileDetailsQueue.h"

#include "ToolHarness.h"
#include "batch/QueueMark.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Runs the event loop until every entry has its details, or a long while.
bool waitForDetails(const QStandardItemModel& model)
{
    QDeadlineTimer deadline(60000);
    for (;;) {
        bool all = true;
        for (int row = 0; row < model.rowCount(); ++row)
            all = all && model.index(row, 0).data(QueueDetailsRole).isValid();
        if (all)
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

MediaDetails detailsOf(const QStandardItemModel& model, int row)
{
    return model.index(row, 0).data(QueueDetailsRole).value<MediaDetails>();
}

} // namespace

// A video, a sound, a cut download and a file that is no clip: the first
// three read as they are, the last says it could not be read.
TEST(FileDetailsQueue, ReadsEachFileThatJoins)
{
    TempFolder folder;
    const std::string junk = folder.file("notes.avi");
    std::ofstream(junk) << "not a clip";
    const std::string cut = madeSource(
        "details-cut-download.mp4",
        "$ffmpeg -f lavfi -i 'testsrc=s=160x120:r=10:d=10' -f lavfi -i 'sine=d=10:r=22050' -c:v libx264 "
        "-preset ultrafast -c:a aac -b:a 32k -movflags +faststart whole.mp4; "
        "head -c $(( $(stat -c %s whole.mp4) * 6 / 10 )) whole.mp4 > \"$out\"");
    const std::vector<std::string> files = {clipPath(Clip::VideoAndAudio), clipPath(Clip::AudioOnly), cut, junk};

    QStandardItemModel model;
    FileDetailsQueue queue(model, QStringLiteral(REAL_TOOL_PATH));
    int told = 0;
    QObject::connect(&queue, &FileDetailsQueue::detailsChanged, [&](const QPersistentModelIndex&) { ++told; });
    for (const std::string& file : files) {
        model.appendRow(new QStandardItem(q(file)));
        queue.add(QPersistentModelIndex(model.index(model.rowCount() - 1, 0)), q(file));
    }
    ASSERT_TRUE(waitForDetails(model));
    EXPECT_EQ(told, 4);
    EXPECT_EQ(queue.waiting(), 0);

    const MediaDetails video = detailsOf(model, 0);
    EXPECT_TRUE(video.readable);
    EXPECT_NEAR(video.seconds, 1.5, 0.05); // AVI states its last picture's end
    EXPECT_EQ(video.bytes, qint64(std::filesystem::file_size(files[0])));
    EXPECT_EQ(video.videoCodec, QStringLiteral("mpeg4"));
    EXPECT_EQ(video.width, 400);
    EXPECT_EQ(video.height, 300);
    EXPECT_DOUBLE_EQ(video.frameRate, 25.0);
    EXPECT_EQ(video.audioCodec, QStringLiteral("pcm_s16le"));
    EXPECT_EQ(video.sampleRate, 44100);

    const MediaDetails sound = detailsOf(model, 1);
    EXPECT_TRUE(sound.readable);
    EXPECT_FALSE(sound.hasVideo());
    EXPECT_EQ(sound.channels, 2);
    EXPECT_DOUBLE_EQ(sound.seconds, 2.0);

    const MediaDetails download = detailsOf(model, 2);
    EXPECT_TRUE(download.readable);
    EXPECT_DOUBLE_EQ(download.seconds, 10.0); // the length it states
    EXPECT_EQ(download.videoCodec, QStringLiteral("h264"));

    const MediaDetails notes = detailsOf(model, 3);
    EXPECT_FALSE(notes.readable);
    EXPECT_EQ(notes.reason, QStringLiteral("the source is not a sound or video file, or it is damaged"));
}

// An entry removed before its details came gets none, and an emptied queue
// drops what was still to be read.
TEST(FileDetailsQueue, ForgetsWhatLeftTheQueue)
{
    QStandardItemModel model;
    FileDetailsQueue queue(model, QStringLiteral(REAL_TOOL_PATH));
    queue.setHeld(true);
    for (int i = 0; i < 20; ++i) {
        model.appendRow(new QStandardItem(QString::number(i)));
        queue.add(QPersistentModelIndex(model.index(i, 0)), q(clipPath(Clip::AudioOnly)));
    }
    EXPECT_EQ(queue.waiting(), 20);
    model.removeRows(0, 20);
    EXPECT_EQ(queue.waiting(), 0);

    model.appendRow(new QStandardItem(QStringLiteral("kept")));
    queue.add(QPersistentModelIndex(model.index(0, 0)), q(clipPath(Clip::AudioOnly)));
    queue.setHeld(false);
    ASSERT_TRUE(waitForDetails(model));
    EXPECT_TRUE(detailsOf(model, 0).readable);
    EXPECT_EQ(queue.waiting(), 0);
}
