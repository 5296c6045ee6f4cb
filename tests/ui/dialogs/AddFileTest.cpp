/*
 * Drives the add-file dialog inside a temporary folder and checks which folder and file name it
 * hands to its callback. The fixture fills that folder and makes it the process's current one
 * before a dialog is built, because the dialog starts from there. The tests then work the drive
 * list, the folder tree and the file list and compare the recorded pairs. The last test needs no
 * dialog and checks how a path is matched to its drive.
 */
#include "ui/dialogs/DirectoryList.h"
#include "ui/dialogs/DriveList.h"
#include "ui/dialogs/FileList.h"
#include "ui/dialogs/frmAddFile.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Entry {
    QString directory;
    QString fileName;
    bool operator==(const Entry& o) const { return directory == o.directory && fileName == o.fileName; }
};

// The form the dialog hands the queue a folder in.
QString native(const QString& folder)
{
    return QDir::toNativeSeparators(folder);
}

// gtest finds this through the namespace of Entry, so a failed comparison prints readable pairs
// instead of raw bytes.
void PrintTo(const Entry& e, std::ostream* os)
{
    *os << "{" << e.directory.toStdString() << ", " << e.fileName.toStdString() << "}";
}

class AddFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Resolved, so that a symbolic link in the temporary path cannot make m_root differ from
        // the path the system reports for the current folder.
        m_root = QDir(m_dir.path()).canonicalPath();
        touch("b clip.mp4");
        touch("A.avi");
        touch(".hidden");
        ASSERT_TRUE(QDir(m_root).mkpath(QStringLiteral("sub")));
        ASSERT_TRUE(QDir(m_root).mkpath(QStringLiteral(".secret")));
        touch("sub/c.wav");
        m_previousCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_root));
    }

    // Leaves the temporary folder before m_dir is destroyed and removes it; otherwise the next
    // test would start in a folder that is gone, and Windows would refuse the removal.
    void TearDown() override { QDir::setCurrent(m_previousCurrent); }

    void touch(const QString& name)
    {
        // Creates an empty file. open() makes no folders, so "sub/c.wav" has to come after the
        // mkpath() for "sub".
        QFile f(QDir(m_root).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // Shown with show() rather than exec(), so the test goes on running beside the dialog and can
    // click in it. The callback writes to the fixture, which outlives the dialogs because the
    // tests keep them in locals.
    std::unique_ptr<frmAddFile> makeDialog(const QStringList& drives = QStringList())
    {
        auto dialog = std::make_unique<frmAddFile>(
            [this](const QString& directory, const QString& fileName) { m_entries.push_back({directory, fileName}); },
            nullptr, drives);
        dialog->show();
        return dialog;
    }

    // Picks a drive in the drive list as the user does.
    static void pickDrive(frmAddFile& dialog, const QString& drive)
    {
        const int index = dialog.Drive1->findData(drive);
        ASSERT_GE(index, 0);
        dialog.Drive1->setCurrentIndex(index);
        // QComboBox sends activated() only for a choice by the user, not for setCurrentIndex(), so
        // it is sent by hand. It also goes out when the index has not changed.
        emit dialog.Drive1->activated(index);
    }

    static QStringList files(const FileList* list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

    static void selectFile(FileList* list, const QString& name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        // Leaves this helper alone when it fails; the calling test goes on without a selection.
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.first());
    }

    // Searches all depths of the tree, since a folder hangs below its parents. Two matches give
    // null just as none does, so an ambiguous name cannot pass for the folder that was meant.
    static QTreeWidgetItem* folderItem(DirectoryList* list, const QString& name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found.first() : nullptr;
    }

    // The root of the drive that holds the test's folder: "/", or "C:/" and
    // the like on Windows.
    QString root() const
    {
#ifdef Q_OS_WIN
        // "C:/Users/me" gives "C:/": letter, colon and slash.
        return m_root.left(3);
#else
        return QStringLiteral("/");
#endif
    }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_previousCurrent;
    std::vector<Entry> m_entries;
};

TEST_F(AddFileTest, StartsInTheCurrentFolderAndListsItsFilesAndFolders)
{
    auto dialog = makeDialog();
    EXPECT_EQ(dialog->Dir1->path(), m_root);
    EXPECT_EQ(dialog->File1->path(), m_root);
    // Sorted without regard to case; hidden files and folders are not listed.
    EXPECT_EQ(files(dialog->File1), (QStringList{"A.avi", "b clip.mp4"}));
    EXPECT_NE(folderItem(dialog->Dir1, "sub"), nullptr);
    EXPECT_EQ(folderItem(dialog->Dir1, ".secret"), nullptr);
    // The drive holding the current folder, from a list with the system's
    // root first.
    EXPECT_EQ(dialog->Drive1->itemData(0).toString(), QDir::rootPath());
    const QString drive = dialog->Drive1->drive();
    // The slash is added so that a drive "/media/usb" would not match a folder under
    // "/media/usb2"; "/" already ends in one and is used as it is.
    EXPECT_TRUE(drive == root() || m_root.startsWith(drive.endsWith('/') ? drive : drive + "/"))
        << drive.toStdString();
}

TEST_F(AddFileTest, OkWithAFileAddsItAndCloses)
{
    auto dialog = makeDialog();
    selectFile(dialog->File1, "b clip.mp4");
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(m_entries, (std::vector<Entry>{{native(m_root), "b clip.mp4"}}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(AddFileTest, DoubleClickOnAFileAddsItAndCloses)
{
    auto dialog = makeDialog();
    // value(0) gives null for an empty result, which the next check reports; first() must not be
    // called on an empty list.
    QListWidgetItem* item = dialog->File1->findItems("A.avi", Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    const QPoint at = dialog->File1->visualItemRect(item).center();
    // An item view takes a double click only on the item that was pressed before it, hence the
    // plain click first.
    QTest::mouseClick(dialog->File1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dialog->File1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(m_entries, (std::vector<Entry>{{native(m_root), "A.avi"}}));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AddFileTest, OkWithoutASelectionAddsAnEmptyName)
{
    auto dialog = makeDialog();
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(m_entries, (std::vector<Entry>{{native(m_root), ""}}));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AddFileTest, CancelTheCloseBoxAndEscAddNothing)
{
    // Both ways start with a file selected, so an entry would appear if closing counted as
    // choosing. m_entries is not cleared between the rounds and must still be empty after the
    // second.
    const std::vector<std::pair<const char*, std::function<void(frmAddFile&)>>> ways = {
        {"Cancel", [](frmAddFile& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); }},
        {"close box", [](frmAddFile& d) { d.close(); }},
    };
    for (const auto& [name, closeIt] : ways) {
        SCOPED_TRACE(name);
        auto dialog = makeDialog();
        selectFile(dialog->File1, "A.avi");
        closeIt(*dialog);
        EXPECT_TRUE(m_entries.empty());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }

    // Neither button answers Esc or Enter.
    auto dialog = makeDialog();
    selectFile(dialog->File1, "A.avi");
    // QDialog on its own rejects on Esc, so a window that stays visible shows that this dialog
    // holds the key back.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(m_entries.empty());
}

TEST_F(AddFileTest, OpeningAFolderShowsItsFilesAndItIsStoredWithoutATrailingSeparator)
{
    auto dialog = makeDialog();
    QTreeWidgetItem* sub = folderItem(dialog->Dir1, "sub");
    ASSERT_NE(sub, nullptr);
    const QPoint at = dialog->Dir1->visualItemRect(sub).center();
    QTest::mouseClick(dialog->Dir1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dialog->Dir1->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(dialog->Dir1->path(), m_root + "/sub");
    EXPECT_EQ(files(dialog->File1), QStringList{"c.wav"});

    // The folders above stay listed and lead back up.
    EXPECT_TRUE(dialog->Dir1->setPath(m_root + "/sub/../"));
    // ".." and the trailing slash must be resolved: "/sub/../" below m_root comes out as plain
    // m_root.
    EXPECT_EQ(dialog->File1->path(), m_root);
    EXPECT_TRUE(dialog->Dir1->setPath(m_root + "/sub/"));
    // Selected only now, because changing the folder has refilled the file list.
    selectFile(dialog->File1, "c.wav");
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(m_entries, (std::vector<Entry>{{native(m_root + "/sub"), "c.wav"}}));
}

TEST_F(AddFileTest, AFileAtTheRootKeepsTheRootAsItsDirectory)
{
    auto dialog = makeDialog();
    ASSERT_TRUE(dialog->Dir1->setPath(root()));
    EXPECT_EQ(dialog->File1->path(), root());
    QString name;
    // What lies at the real root differs between machines, so the first file is taken if there is
    // one; with none, the expected entry is the root with an empty name.
    if (dialog->File1->count() > 0) {
        name = dialog->File1->item(0)->text();
        dialog->File1->setCurrentRow(0);
    }
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(m_entries, (std::vector<Entry>{{native(root()), name}}));
}

TEST_F(AddFileTest, AnUnreadableDriveReturnsToThePreviousOne)
{
    // Offered as a drive but never created, so it cannot be opened, like a drive without a medium.
    const QString gone = m_root + "/no-medium";
    auto dialog = makeDialog({root(), m_root, gone});
    // Both root() and m_root lie above the current folder; the longer one is the drive shown.
    ASSERT_EQ(dialog->Drive1->drive(), m_root);
    // One level below the drive's root, so that returning to the previous folder can be told from
    // merely reopening the drive.
    ASSERT_TRUE(dialog->Dir1->setPath(m_root + "/sub"));

    pickDrive(*dialog, gone);
    EXPECT_EQ(dialog->Drive1->drive(), m_root);
    EXPECT_EQ(dialog->Dir1->path(), m_root + "/sub");
    EXPECT_EQ(files(dialog->File1), QStringList{"c.wav"});
    EXPECT_TRUE(dialog->isVisible());

    // Another drive opens at its root; coming back finds the folder left there.
    pickDrive(*dialog, root());
    EXPECT_EQ(dialog->Dir1->path(), root());
    EXPECT_EQ(dialog->File1->path(), root());
    pickDrive(*dialog, m_root);
    EXPECT_EQ(dialog->Dir1->path(), m_root + "/sub");
    EXPECT_EQ(dialog->File1->path(), m_root + "/sub");
}

TEST_F(AddFileTest, ADriveWhoseLastFolderHasGoneOpensAtItsRoot)
{
    auto dialog = makeDialog({root(), m_root});
    ASSERT_EQ(dialog->Drive1->drive(), m_root);
    ASSERT_TRUE(dialog->Dir1->setPath(m_root + "/sub"));
    pickDrive(*dialog, root());
    ASSERT_EQ(dialog->Dir1->path(), root());
    // Removed while the other drive is shown, so the folder remembered for m_root is stale by the
    // time that drive is picked again.
    ASSERT_TRUE(QDir(m_root + "/sub").removeRecursively());

    pickDrive(*dialog, m_root);
    EXPECT_EQ(dialog->Drive1->drive(), m_root);
    EXPECT_EQ(dialog->Dir1->path(), m_root);
    EXPECT_EQ(files(dialog->File1), (QStringList{"A.avi", "b clip.mp4"}));
}

TEST_F(AddFileTest, StartedInAFolderThatHasGoneItsDriveStillOpens)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows does not remove a folder that is a process's current folder";
#endif
    ASSERT_TRUE(QDir(m_root).mkpath(QStringLiteral("doomed")));
    ASSERT_TRUE(QDir::setCurrent(m_root + "/doomed"));
    ASSERT_TRUE(QDir(m_root + "/doomed").removeRecursively());
    auto dialog = makeDialog({root(), m_root});
    // With the current folder gone, the test does not fix which of the two drives is shown, only
    // that one is.
    const QString drive = dialog->Drive1->drive();
    ASSERT_FALSE(drive.isEmpty());

    // Picks the drive that is already shown; the choice must still open it, at its root.
    pickDrive(*dialog, drive);
    EXPECT_EQ(dialog->Drive1->drive(), drive);
    EXPECT_EQ(dialog->Dir1->path(), drive);
    EXPECT_EQ(dialog->File1->path(), drive);
}

TEST_F(AddFileTest, ControlsKeepPlaceAndSizeWhenTheWindowIsResized)
{
    auto dialog = makeDialog();
    EXPECT_EQ(dialog->size(), QSize(542, 338));
    const struct {
        QWidget* control;
        QRect expected;
    } controls[] = {
        {dialog->Drive1, QRect(8, 8, 193, 21)},       {dialog->Dir1, QRect(8, 40, 193, 246)},
        {dialog->File1, QRect(208, 8, 321, 279)},     {dialog->cmdCancel, QRect(312, 296, 105, 25)},
        {dialog->cmdOK, QRect(424, 296, 105, 25)},
    };
    dialog->resize(900, 700);
    // Lets pending resize and layout events run, so a layout that moves controls would have done
    // so before they are measured.
    QTest::qWait(0);
    for (const auto& c : controls) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->geometry(), c.expected);
    }
    // A QPushButton in a QDialog is auto-default unless told otherwise, and could become the
    // default when the dialog is shown; Enter would then press it.
    EXPECT_FALSE(dialog->cmdOK->isDefault());
    EXPECT_FALSE(dialog->cmdCancel->isDefault());
}

} // namespace

TEST(DriveList, ThePathsDriveIsTheLongestRootAboveIt)
{
    DriveList list;
    // "/" and a mount point, and Windows volumes, whose roots end in "/".
    list.setDrives({"/", "/media/usb", "C:/", "D:/"});
    // "/media/usb2/clips" begins with the text "/media/usb" but does not lie below that folder, so
    // it falls back to "/". "/media/usb" is its own drive, though "/" lies above it too.
    const struct {
        const char* path;
        const char* drive;
    } cases[] = {
        {"/home/me", "/"},
        {"/media/usb/clips", "/media/usb"},
        {"/media/usb", "/media/usb"},
        {"/media/usb2/clips", "/"},
        {"C:/Users/me", "C:/"},
        {"D:/clips/", "D:/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.driveOf(c.path).toStdString(), c.drive) << c.path;
}
