// The simple commands: Exit with its confirmation, Select Folder, Open
// Location, and the Add File and About windows opened over the main window.
#include "MainWindowFixture.h"

#include "platform/Registry.h"
#include "ui/dialogs/FileList.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmAddFile.h"
#include "ui/main/PictureButton.h"
#include "ui/main/QueueList.h"
#include "ui/main/modBrowseInfo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Once a modal window is up, hands it to act; act must close it. A window
// that never comes up fails the test instead of hanging it.
void whenModalOpens(const std::function<void(QWidget*)>& act)
{
    // The timer fires only while an event loop runs. The modal window's own loop provides that, so
    // whenModalOpens has to be called before the action that opens the window, which does not
    // return until the window closes.
    auto* poll = new QTimer(qApp);
    // Shared, because the lambda keeps counting after this function has returned.
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // deleteLater takes effect only later, so stop is what keeps the timer from firing
            // again and calling act a second time while act itself handles events.
            poll->deleteLater();
            poll->stop();
            act(modal);
        } else if (++*waited > 1000) {
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "no modal window opened";
        }
    });
    // Polling every 10 ms and giving up after more than 1000 misses allows about ten seconds.
    poll->start(10);
}

} // namespace

// Adds a prompt with a fixed answer and undoes the settings that outlive a window.
class CommandsTest : public MainWindowTest {
protected:
    // The folder picker and the registry file are not tied to a window, so they would carry over
    // into the next test. The picker also holds references to locals of the test that set it.
    ~CommandsTest() override
    {
        setFolderPicker(nullptr);
        platform::setRegistryFile(std::string());
    }

    // Answers every message with answer, recording it.
    void answerWith(frmMain& window, QMessageBox::StandardButton answer)
    {
        // Returns at once where a real message box would wait for a click. The answer is captured
        // by value, since the window calls this long after answerWith has returned.
        window.setPrompt([this, answer](const QString& text, const QString& caption, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons) {
            prompts.push_back({text, caption, icon, buttons});
            return answer;
        });
    }

    void expectExitQuestion() const
    {
        // Guards the access to prompts[0] below. A failure here leaves only this helper; the
        // calling test goes on.
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].text, "Are you sure you want to exit?");
        EXPECT_EQ(prompts[0].caption, "Exit");
        EXPECT_EQ(prompts[0].icon, QMessageBox::Question);
        EXPECT_EQ(prompts[0].buttons, QMessageBox::Yes | QMessageBox::No);
    }
};

// A conversion is running and a setting is typed but not saved, so anything the exit code did
// before asking would show: a released converter, a stopped timer, a changed queue or a stored
// Op3.
TEST_F(CommandsTest, ExitAnsweredNoLeavesQueueSettingsAndConversionAlone)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    auto w = openWindow();
    w->show();
    queue(*w, {"a.avi", "b.avi"});
    w->Combo3->setEditText("999");
    w->imgConvert_Click();
    ASSERT_TRUE(waitForToolWith("a.avi"));
    answerWith(*w, QMessageBox::No);

    w->imgExit_Click();
    expectExitQuestion();
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(w->AVC1, nullptr);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_TRUE(convertingLook(*w));
    ASSERT_EQ(w->lstFilename->count(), 2);
    EXPECT_EQ(w->lstFilename->item(1)->text(), "b.avi");
    EXPECT_EQ(w->lstPath->count(), 2);
    EXPECT_EQ(w->selectedPosition(), 0);
    EXPECT_EQ(w->Combo3->currentText(), "999");
    EXPECT_FALSE(store()->contains("Op3")) << "settings were saved";

    // The run goes on to its end as usual.
    w->mmuClearAllFiles_Click();
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Stopped");
}

// Goes through the menu where the test before used the button handler; both must ask the same
// question. Ending the program is only counted, so the released converter, the hidden window and
// the saved Op3 can still be checked.
TEST_F(CommandsTest, ExitAnsweredYesSavesTheSettingsAndEnds)
{
    auto w = openWindow();
    w->show();
    w->Combo3->setEditText("999");
    answerWith(*w, QMessageBox::Yes);

    w->mmuExit->trigger();
    expectExitQuestion();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(w->AVC1, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(store()->value("Op3").toString(), "999");
}

// A trailing slash is dropped, so /srv/videos/ becomes /srv/videos, but the root stays "/". An
// empty pick means the picker was cancelled, and then the program folder is taken.
TEST_F(CommandsTest, SelectFolderTakesTheChosenFolderAndCancelTheProgramFolder)
{
    const QString programFolder = QString::fromStdString(folder.path());
    struct Case {
        QString picked;
        QString expected;
        bool fromMenu;
    };
    const Case cases[] = {
        {"/srv/videos", "/srv/videos", false},
        {"/srv/videos/", "/srv/videos", true},
        {"/", "/", false},
        {"", programFolder, false},
        {"", programFolder, true},
    };
    auto w = openWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked.toStdString() + (c.fromMenu ? " (menu)" : " (button)"));
        QStringList titles;
        QWidget* owner = nullptr;
        // Set anew for each row, since it refers to the row's own titles and owner.
        setFolderPicker([&](QWidget* o, const QString& title) {
            owner = o;
            titles << title;
            return c.picked;
        });
        // A value no row expects, so a cancel that merely kept the old text would fail.
        w->txtOutput->setText("/old/folder");
        if (c.fromMenu)
            w->mmuSelectFolder->trigger();
        else
            w->imgBrowse_Click();
        EXPECT_EQ(titles, QStringList{"Save Video Files to..."});
        EXPECT_EQ(owner, w.get());
        EXPECT_EQ(w->txtOutput->text(), QDir::toNativeSeparators(c.expected));
    }
    EXPECT_TRUE(prompts.empty());
}

// The folder is passed on as it stands in the output field, read at each call. One that does not
// exist is handed over too, with no check and no message.
TEST_F(CommandsTest, OpenLocationHandsTheOutputFolderToTheShell)
{
    auto w = openWindow();
    QStringList opened;
    w->setOpenFolder([&](const QString& f) { opened << f; });
    const QString media = w->txtOutput->text();

    w->imgOpenLocation_Click();
    w->txtOutput->setText("/no/such/folder");
    w->mmuOpenLocation->trigger();
    EXPECT_EQ(opened, (QStringList{media, "/no/such/folder"}));
    EXPECT_TRUE(prompts.empty());
}

TEST_F(CommandsTest, AddOpensTheDialogModallyAndItsOkAppendsTheFile)
{
    const QString in = inputFolder();
    ASSERT_TRUE(QDir().mkpath(in));
    // Creates an empty file for the dialog to list; the temporary QFile closes it again at once.
    QFile(inputPath("new.avi")).open(QIODevice::WriteOnly);
    const QString previous = QDir::currentPath();
    // The dialog's file list shows the current folder, so the switch has to come before it opens.
    // The old folder is put back once the dialog has closed.
    ASSERT_TRUE(QDir::setCurrent(in));

    auto w = openWindow();
    w->show();
    w->AddQueueEntry("/elsewhere", "first.avi");
    w->AddQueueEntry("/elsewhere", "second.avi");
    w->lstFilename->setCurrentRow(0);

    bool sawDialog = false;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<frmAddFile*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "the modal window is not Add File";
            // Closes even the wrong window, as the click that opened it would otherwise never
            // return.
            modal->close();
            return;
        }
        sawDialog = dialog->parentWidget() == w.get();
        const QList<QListWidgetItem*> found = dialog->File1->findItems("new.avi", Qt::MatchExactly);
        if (found.size() == 1)
            dialog->File1->setCurrentItem(found.first());
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(w->imgAdd, Qt::LeftButton);
    QDir::setCurrent(previous);

    // Also fails if the handler never ran, which the queue checks alone would not explain.
    EXPECT_TRUE(sawDialog);
    ASSERT_EQ(w->lstFilename->count(), 3);
    EXPECT_EQ(w->lstFilename->item(2)->text(), "new.avi");
    EXPECT_EQ(w->lstPath->item(2)->text(), in);
    // Adding appends at row 2 and leaves the selection on row 0, which matters because a batch
    // takes its next entry from the selection.
    EXPECT_EQ(w->selectedPosition(), 0);
}

TEST_F(CommandsTest, AboutOpensModallyAndShowsItsMessagesThroughTheWindowsPrompt)
{
    // No system information tool anywhere.
    platform::setRegistryFile(folder.file("no-registry"));
    auto w = openWindow();
    w->show();

    bool sawAbout = false;
    whenModalOpens([&](QWidget* modal) {
        auto* about = qobject_cast<frmAbout*>(modal);
        if (!about) {
            ADD_FAILURE() << "the modal window is not About";
            modal->close();
            return;
        }
        sawAbout = about->parentWidget() == w.get() && about->windowTitle() == "About";
        // The message is recorded and answered at once, so it does not block, and the click on OK
        // can then close About.
        QTest::mouseClick(about->cmdSysInfo, Qt::LeftButton);
        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    });
    w->mmuAbout->trigger();

    EXPECT_TRUE(sawAbout);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(prompts[0].caption, "Norvale Video Converter");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
