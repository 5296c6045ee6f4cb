// The names one batch's outputs take: a number before the source's own
// extension, one folder however it is spelled, and an entry's own name again.
#include "batch/BatchOutputNames.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

TEST(BatchOutputNamesTest, TheNumberGoesBeforeTheSourcesOwnExtension)
{
    // Only the last dot splits a name. From "a.tar.gz" the number goes between "a.tar" and ".gz",
    // and the new extension follows, giving "a.tar (2).gz.avi". An empty extension adds nothing
    // after the source's own.
    const struct {
        const char* source;
        const char* extension;
        int n;
        const char* expected;
    } cases[] = {
        {"clip.mp4", ".avi", 2, "clip (2).mp4.avi"},
        {"clip", ".mp3", 3, "clip (3).mp3"},
        {"a.tar.gz", ".avi", 2, "a.tar (2).gz.avi"},
        {".hidden", ".mp3", 2, ".hidden (2).mp3"}, // a leading dot is no extension
        {"my clip.2024.mov", "", 10, "my clip.2024 (10).mov"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BatchOutputNames::numbered(c.source, c.extension, c.n).toStdString(), c.expected) << c.source;
}

TEST(BatchOutputNamesTest, OnlyAnotherEntryOfTheBatchInTheSameFolderTakesAName)
{
    // The items stay empty: a row's persistent index is the only thing that tells one entry from
    // another here.
    QStandardItemModel model(4, 1);
    const QPersistentModelIndex first(model.index(0, 0)), second(model.index(1, 0)), third(model.index(2, 0)),
        fourth(model.index(3, 0));
    BatchOutputNames names;
    EXPECT_EQ(names.take("/out/", "clip.mp4", ".avi", first), "clip.mp4.avi");
    EXPECT_EQ(names.take("/out", "clip.mp4", ".avi", second), "clip (2).mp4.avi") << "/out/ and /out are one";
    EXPECT_EQ(names.take("/elsewhere", "clip.mp4", ".avi", third), "clip.mp4.avi");
    // The entry in /elsewhere doesn't count, so in /out the plain name and (2) are taken and 3 is
    // the first free number.
    EXPECT_EQ(names.take("/out//", "clip.mp4", ".avi", fourth), "clip (3).mp4.avi");
    EXPECT_EQ(names.take("/out", "clip.mp4", ".avi", second), "clip (2).mp4.avi") << "its own name again";
    // A name is compared with its output extension, so .mp3 doesn't clash with the .avi names.
    EXPECT_EQ(names.take("/out", "clip.mp4", ".mp3", second), "clip.mp4.mp3");

    names.clear();
    EXPECT_EQ(names.take("/out", "clip.mp4", ".avi", fourth), "clip.mp4.avi") << "a new batch";
}
