// Whether a batch's outputs fit on their drives, with a stand-in for the free
// space (the real one is platform::diskSpace).
#include "support/QtText.h"
#include "filedetails/BatchFit.h"

#include "ToolHarness.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

// A sound of the given length, read.
MediaDetails sound(double seconds)
{
    MediaDetails details;
    details.readable = true;
    details.seconds = seconds;
    details.audioCodec = QStringLiteral("pcm_s16le");
    details.sampleRate = 44100;
    details.channels = 2;
    return details;
}

} // namespace

// Two output folders on two drives, each counted by itself; an entry whose
// details are not in yet counts at its source's size, and says so.
TEST(BatchFit, EachDriveIsCountedByItself)
{
    TempFolder near;
    TempFolder far;
    const QString source = q(clipPath(Clip::AudioOnly)); // 176 kB
    const quint64 sourceBytes = quint64(QFileInfo(source).size());
    std::map<std::string, platform::DiskSpace> drives;
    drives[near.path()] = {true, 0, "near"};
    drives[far.path()] = {true, 0, "far"};
    const FreeSpaceSource freeSpace = [&](const std::string& folder) { return drives.at(folder); };

    const ProfileEntry& mp3 = *findProfile("MP3 Sound (MP3)"); // 128 kbit/s: 16 kB a second
    const MediaDetails minute = sound(60);                      // about 990 kB as MP3
    std::vector<FitEntry> entries = {
        {q(near.path()), source, &minute},
        {q(near.path()), source, &minute},
        {q(far.path()), source, nullptr},
    };

    drives[near.path()].freeBytes = 10'000'000;
    drives[far.path()].freeBytes = 10'000'000;
    EXPECT_TRUE(drivesShort(entries, mp3, CustomProfile(), freeSpace).empty());

    // The near drive holds one minute's MP3 but not two; the far one less
    // than the unread file's own size.
    drives[near.path()].freeBytes = 1'500'000;
    drives[far.path()].freeBytes = sourceBytes - 1;
    const std::vector<DriveShortfall> short_ = drivesShort(entries, mp3, CustomProfile(), freeSpace);
    ASSERT_EQ(short_.size(), 2u);
    EXPECT_EQ(short_[0].folder, QDir::toNativeSeparators(q(near.path())));
    EXPECT_GT(short_[0].needed, 1'900'000u);
    EXPECT_LT(short_[0].needed, 2'100'000u);
    EXPECT_EQ(short_[0].guessed, 0);
    EXPECT_EQ(short_[1].needed, sourceBytes);
    EXPECT_EQ(short_[1].guessed, 1);

    const QString text = shortfallText(short_);
    EXPECT_TRUE(text.contains(QStringLiteral("on the drive of %1, but only 1.4 MB is free there")
                                  .arg(QDir::toNativeSeparators(q(near.path())))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1 file(s) whose details are not read yet count at their own size")))
        << text.toStdString();

    // Two folders on one drive add up there.
    drives[far.path()] = {true, 1'500'000, "near"};
    entries[2].details = &minute;
    const std::vector<DriveShortfall> one = drivesShort(entries, mp3, CustomProfile(), freeSpace);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_GT(one[0].needed, 2'900'000u);

    // A file that cannot be read writes nothing.
    MediaDetails unreadable;
    entries = {{q(near.path()), source, &unreadable}};
    drives[near.path()].freeBytes = 0;
    EXPECT_TRUE(drivesShort(entries, mp3, CustomProfile(), freeSpace).empty());

    // A file at the root saved beside itself: the queue keeps that folder as
    // "", and the root's drive is the one asked.
    drives["/"] = {true, 0, "root"};
    entries = {{QString(), source, &minute}};
    const std::vector<DriveShortfall> root = drivesShort(entries, mp3, CustomProfile(), freeSpace);
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root[0].folder, QStringLiteral("/"));
}
