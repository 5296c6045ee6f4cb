// Where an entry's output goes: the output folder, the tree below a dropped
// folder kept under it, or the source's own folder; and, with "Keep Both",
// the number that passes over a file already there. In the system's own
// form, so the Windows build checks drive letters and '\'.
#include "batch/BatchOutputNames.h"
#include "batch/OutputDestination.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString native(const char* path)
{
    return QDir::toNativeSeparators(QString::fromUtf8(path));
}

} // namespace

TEST(OutputDestinationTest, TheFolderFollowsTheRules)
{
    DestinationRules plain;
    DestinationRules tree;
    tree.keepFolderStructure = true;
    DestinationRules beside;
    beside.besideSource = true;
    beside.keepFolderStructure = true; // beside wins: the source's folder is its tree already
#ifdef _WIN32
    const char* output = "D:\\Out\\";
    const char* base = "C:\\Users\\ann\\Videos";
    const char* source = "C:\\Users\\ann\\Videos\\Holiday\\Day 1";
    const char* kept = "D:\\Out\\Holiday\\Day 1";
    const char* atRoot = "C:\\";
    const char* fromRoot = "C:\\Holiday";
    const char* keptFromRoot = "D:\\Out\\Holiday";
#else
    const char* output = "/home/ann/Out/";
    const char* base = "/home/ann/Videos";
    const char* source = "/home/ann/Videos/Holiday/Day 1";
    const char* kept = "/home/ann/Out/Holiday/Day 1";
    const char* atRoot = "/";
    const char* fromRoot = "/Holiday";
    const char* keptFromRoot = "/home/ann/Out/Holiday";
#endif
    const struct {
        const char* title;
        DestinationRules rules;
        const char* base;
        const char* source;
        QString expected;
    } cases[] = {
        // The output folder's text as it is: the separator added after it
        // makes two in a row, as it always has.
        {"defaults", plain, base, source, native(output)},
        {"a file that came alone", tree, "", source, native(output)},
        {"a tree kept", tree, base, source, native(kept)},
        {"a folder dropped from a root", tree, atRoot, fromRoot, native(keptFromRoot)},
        {"beside its source", beside, base, source, native(source)},
        {"a base that is not above it", tree, source, base, native(output)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(destinationFolder(c.rules, native(output), native(c.source), native(c.base)), c.expected)
            << c.title;
    }
}

TEST(OutputDestinationTest, KeepBothPassesOverFilesAlreadyThere)
{
    QTemporaryDir dir;
    const QString folder = QDir::toNativeSeparators(dir.path());
    for (const char* name : {"clip.mp4.avi", "clip (2).mp4.avi"})
        ASSERT_TRUE(QFile(dir.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly));
    QStandardItemModel model(3, 1);
    const QPersistentModelIndex first(model.index(0, 0)), second(model.index(1, 0)), third(model.index(2, 0));

    BatchOutputNames names;
    EXPECT_EQ(names.take(folder, "clip.mp4", ".avi", first, true), "clip (3).mp4.avi");
    EXPECT_EQ(names.take(folder, "clip.mp4", ".avi", second, true), "clip (4).mp4.avi");
    EXPECT_EQ(names.take(folder, "other.mp4", ".avi", third, true), "other.mp4.avi");
    EXPECT_EQ(names.take(folder, "clip.mp4", ".avi", first, true), "clip (3).mp4.avi") << "its own name again";
    names.clear();
    EXPECT_EQ(names.take(folder, "clip.mp4", ".avi", first), "clip.mp4.avi") << "Replace: as always";
}
