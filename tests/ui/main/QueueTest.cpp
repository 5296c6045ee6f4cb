// The queue: its two parallel lists, the path helpers, drops, selection and
// the editing commands.
#include "MainWindowFixture.h"

#include "ui/main/QueueList.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QUrl>

using QueueTest = MainWindowTest;

// Each row pairs a path with the text before its last separator. The separator itself is dropped,
// and a path without one gives an empty directory.
TEST(GetFilePath, KeepsEverythingBeforeTheLastSlash)
{
    const struct {
        const char* path;
        const char* directory;
    } cases[] = {
        {"/home/ann/Video/clip.avi", "/home/ann/Video"},
        {"/clip.avi", ""}, // "" + "/" + "clip.avi" still names the file
        {"clip.avi", ""},
        {"", ""},
        {"//server/share/clip.avi", "//server/share"},
        {"/media/C:/clip.avi", "/media/C:"}, // a colon is an ordinary character
        {"C:clip.avi", ""},
        {"/home/ann/back\\slash.avi", "/home/ann"},
        {"/home/ann/folder/", "/home/ann/folder"},
    };
    // Written with POSIX's separator; on Windows the two slashes trade places.
    const auto forThisSystem = [](const char* text) {
        QString s = QString::fromUtf8(text);
        // Both characters are swapped, so the backslash row still tests an ordinary character: on
        // Windows it becomes \home\ann\back/slash.avi and must give \home\ann.
        if (platform::kPathSeparator == '\\') {
            for (QChar& c : s)
                c = c == u'/' ? u'\\' : c == u'\\' ? u'/' : c;
        }
        return s;
    };
    // The message prints the table's own spelling, so a failing row can be found even where the
    // slashes were swapped.
    for (const auto& c : cases)
        EXPECT_EQ(frmMain::GetFilePath(forThisSystem(c.path)), forThisSystem(c.directory)) << c.path;
}

TEST(TrimAtNull, CutsAtTheFirstNul)
{
    // The length is given because fromUtf16 would otherwise stop at the first NUL and leave
    // nothing to cut. 15 is 8 for the name, 2 NULs, 4 for "junk" and the literal's own terminator.
    EXPECT_EQ(frmMain::TrimAtNull(QString::fromUtf16(u"clip.avi\0\0junk", 15)), "clip.avi");
    EXPECT_EQ(frmMain::TrimAtNull("clip.avi"), "clip.avi");
    // Qt compares a null string equal to "", so this accepts either a null or an empty result.
    EXPECT_EQ(frmMain::TrimAtNull(QString()), "");
}

TEST_F(QueueTest, UpAndDownMoveTheSelectionOnly)
{
    auto w = openWindow();
    w->imgDown_Click(); // empty queue
    EXPECT_EQ(w->selectedPosition(), -1);

    queue(*w, {"a.avi", "b.avi", "c.avi"});
    const struct {
        void (frmMain::*command)();
        int selectedAfter;
    } steps[] = {
        {&frmMain::imgUp_Click, -1},  // nothing selected: Up does nothing
        {&frmMain::imgDown_Click, 0}, // ... Down selects the first entry
        {&frmMain::imgUp_Click, 0},   // at the first entry
        {&frmMain::imgDown_Click, 1}, {&frmMain::imgDown_Click, 2},
        {&frmMain::imgDown_Click, 2}, // at the last entry
        {&frmMain::imgUp_Click, 1},
    };
    int step = 0;
    // Each step starts from the selection the previous one left, so the rows of the table can't be
    // reordered: -1, 0, 0, 1, 2, 2, 1.
    for (const auto& s : steps) {
        (w.get()->*s.command)();
        EXPECT_EQ(w->selectedPosition(), s.selectedAfter) << "step " << step;
        // The path list has its own current row, which must follow the file name list after each
        // command.
        EXPECT_EQ(w->lstPath->currentRow(), s.selectedAfter) << "step " << step;
        ++step;
    }
    EXPECT_EQ(listLines(w->lstFilename), QStringList({"a.avi", "b.avi", "c.avi"}));
}

TEST_F(QueueTest, RemoveTakesTheSelectedEntryFromBothLists)
{
    auto w = openWindow();
    // Each entry has its own directory, so removing different rows from the two lists would show
    // below.
    w->AddQueueEntry("/one", "a.avi");
    w->AddQueueEntry("/two", "b.avi");
    w->AddQueueEntry("/three", "c.avi");

    w->imgRemove_Click(); // nothing selected
    EXPECT_EQ(w->lstFilename->count(), 3);

    w->lstFilename->setCurrentRow(1);
    ASSERT_EQ(w->lblPath->text(), "/two");
    w->imgRemove_Click();
    EXPECT_EQ(listLines(w->lstFilename), QStringList({"a.avi", "c.avi"}));
    EXPECT_EQ(listLines(w->lstPath), QStringList({"/one", "/three"}));
    // A Qt list moves its current row to a neighbour when that row is removed. Here both lists
    // must end with no selection instead.
    EXPECT_EQ(w->selectedPosition(), -1);
    EXPECT_EQ(w->lstPath->currentRow(), -1);
    EXPECT_EQ(w->lblPath->text(), "/two"); // the statistics keep their texts
}

TEST_F(QueueTest, SelectingAnEntryShowsItsDirectoryAndTodaysDate)
{
    auto w = openWindow();
    EXPECT_EQ(w->lblPath->text(), "--.--");
    EXPECT_EQ(w->lblDate->text(), "--.--");
    w->AddQueueEntry("/one", "a.avi");
    w->AddQueueEntry("/two", "b.avi");
    // Appending selects nothing.
    EXPECT_EQ(w->selectedPosition(), -1);

    w->lstFilename->setCurrentRow(1);
    EXPECT_EQ(w->lstPath->currentRow(), 1);
    EXPECT_EQ(w->lblPath->text(), "/two");
    // The expected text is built with the system locale, so the check doesn't depend on one
    // regional date format.
    EXPECT_EQ(w->lblDate->text(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(w->selectedFileName(), "b.avi");
    EXPECT_EQ(w->selectedDirectory(), "/two");
}

TEST_F(QueueTest, ClearAllFilesEmptiesBothLists)
{
    auto w = openWindow();
    w->AddQueueEntry("/one", "a.avi");
    w->lstFilename->setCurrentRow(0);
    w->mmuClearAllFiles->trigger();
    EXPECT_EQ(w->lstFilename->count(), 0);
    EXPECT_EQ(w->lstPath->count(), 0);
    // As with Remove, clearing leaves the last shown directory in the label although the entry is
    // gone.
    EXPECT_EQ(w->lblPath->text(), "/one");
}

TEST_F(QueueTest, DropQueuesFilesFoldersAndMissingPathsInOrder)
{
    // This also makes the input folder itself, which the files created next need.
    QDir(inputFolder()).mkpath(QStringLiteral("Sub Folder"));
    QFile(inputPath("Clip One.avi")).open(QIODevice::WriteOnly);
    QFile(inputPath("Sub Folder/inside.mp4")).open(QIODevice::WriteOnly);
    auto w = openWindow();
    // An entry from before the drop shows that dropped files are appended after it.
    w->AddQueueEntry("/earlier", "x.avi");

    QMimeData data;
    // Five URLs give four rows: the file, the folder's inside.mp4, the missing gone.avi as its
    // directory with an empty name, and the first file again, since duplicates are kept. The web
    // address gives none.
    data.setUrls({QUrl::fromLocalFile(inputPath("Clip One.avi")), QUrl::fromLocalFile(inputPath("Sub Folder")),
                  QUrl::fromLocalFile(inputPath("gone.avi")), QUrl(QStringLiteral("https://example.com/a.avi")),
                  QUrl::fromLocalFile(inputPath("Clip One.avi"))});
    dropOnQueue(*w, data);
    ASSERT_TRUE(waitForDrop(*w));

    // A folder gives the media files in it, where it was dropped.
    EXPECT_EQ(listLines(w->lstFilename), QStringList({"x.avi", "Clip One.avi", "inside.mp4", "", "Clip One.avi"}));
    EXPECT_EQ(listLines(w->lstPath), QStringList({"/earlier", inputFolder(), inputPath("Sub Folder"), inputFolder(),
                                              inputFolder()}));
    EXPECT_EQ(w->selectedPosition(), -1);
    EXPECT_EQ(w->lblPath->text(), "--.--");
    EXPECT_EQ(w->Label9->text(), "--.--");

    // A drop without a file list adds nothing.
    QMimeData text;
    // The text looks like a path but is plain text, not a URL list, so the count must stay at 5.
    text.setText(QStringLiteral("/etc/hostname"));
    dropOnQueue(*w, text);
    EXPECT_EQ(w->lstFilename->count(), 5);
}
