// A dropped folder's walk on a real tree: its media files only, in name
// order (numbers by value), each folder's files before its subfolders;
// hidden files, the program's temporary files and links that loop passed over.
#include "sourcefolders/FolderWalk.h"
#include "sourcefolders/MediaExtensions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates the parent folders first, since opening a file for writing does not. A failed
// ASSERT_TRUE returns from this helper only, so the calling test is marked failed but goes on.
void makeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Flattens the batches the walk hands over into "folder|name" entries in the order they arrive, so
// one comparison covers both the folder order and the file order. An empty batch counts as a
// failure.
QStringList walked(const QString& folder, const std::atomic<bool>& cancelled)
{
    QStringList found;
    FolderWalk::walk(folder, [&](QList<FoundFile> files) {
        EXPECT_FALSE(files.isEmpty());
        for (const FoundFile& file : files)
            found << file.folder + QLatin1Char('|') + file.name;
    }, cancelled);
    return found;
}

std::string base(const char* dropped)
{
    return FolderWalk::baseFolderOf(QString::fromUtf8(dropped)).toStdString();
}

} // namespace

TEST(FolderWalkTest, MediaFilesInNameOrderWithoutHiddenTemporaryOrLoopingOnes)
{
    QTemporaryDir dir;
    const QString holiday = dir.filePath(QStringLiteral("Holiday"));
    // Day 2 and Day 10 tell number order from text order: 2 comes before 10 by value, while plain
    // text would put "Day 10" first. The folder "empty" holds no media file, so it must yield no
    // batch.
    for (const char* name : {"b.mp4", "a.WAV", "notes.txt", "cover.jpg", ".hidden.mp4", ".b.part-4242-x1Y2z3.mp4",
                             ".reelshift-probe-Ab12Cd", "Day 2/x.mp3", "Day 10/y.mkv", "Day 10/y.mkv.part",
                             ".secret/z.mp4", "empty/readme.txt"})
        makeFile(holiday + QLatin1Char('/') + QString::fromUtf8(name));
#ifndef _WIN32
    // A link back to the top, and one to a folder walked already.
    ASSERT_TRUE(QFile::link(holiday, holiday + QStringLiteral("/Day 2/Loop")));
    // "Later" sorts after "Day 10", so its target has been walked by then and y.mkv must not
    // appear twice.
    ASSERT_TRUE(QFile::link(holiday + QStringLiteral("/Day 10"), holiday + QStringLiteral("/Later")));
#endif
    const QString top = QDir::toNativeSeparators(holiday);
    const QString sep = QDir::toNativeSeparators(QStringLiteral("/"));
    std::atomic<bool> cancelled{false};
    const QStringList expected{top + "|a.WAV", top + "|b.mp4", top + sep + "Day 2|x.mp3", top + sep + "Day 10|y.mkv"};
    EXPECT_EQ(walked(top, cancelled).join('\n').toStdString(), expected.join('\n').toStdString());

    // Set before the walk starts, so the tree that just gave four files must now give none.
    cancelled = true;
    EXPECT_TRUE(walked(top, cancelled).isEmpty());
}

TEST(FolderWalkTest, TheBaseIsTheFolderAboveTheDroppedOne)
{
#ifdef _WIN32
    EXPECT_EQ(base("C:\\Users\\ann\\Holiday"), "C:\\Users\\ann");
    EXPECT_EQ(base("C:\\Holiday"), "C:\\");
    EXPECT_EQ(base("C:\\"), "C:\\");
#else
    EXPECT_EQ(base("/home/ann/Holiday"), "/home/ann");
    EXPECT_EQ(base("/home/ann/Holiday/"), "/home/ann");
    EXPECT_EQ(base("/Holiday"), "/");
    // The root has no folder above it and is its own base.
    EXPECT_EQ(base("/"), "/");
#endif
}

TEST(FolderWalkTest, MediaFilesAreToldByExtensionInAnyCase)
{
    for (const char* name : {"clip.mp4", "CLIP.MOV", "song.flac", "a.b.mkv", "tape.m2ts"})
        EXPECT_TRUE(isMediaFileName(QString::fromUtf8(name))) << name;
    // Only the last extension counts, so "clip.mp4.part" is refused, and a name needs something
    // before the dot: ".mp4" fails, as does "mp4" without one.
    for (const char* name : {"notes.txt", "cover.jpg", ".mp4", "mp4", "clip.mp4.part", "list.m3u"})
        EXPECT_FALSE(isMediaFileName(QString::fromUtf8(name))) << name;
}
