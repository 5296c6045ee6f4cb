// The main window from the keyboard alone: Tab's order, and a whole session
// with key presses only: add a file, convert it with the real tool, stop a
// run, read a log, remove entries.
#include "MainWindowFixture.h"
#include "WindowWalk.h"

#include "ToolHarness.h"

#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmAddFile.h"
#include "ui/dialogs/DriveList.h"
#include "ui/dialogs/FileList.h"
#include "ui/dialogs/frmLog.h"
#include "ui/main/PictureButton.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <set>

namespace {

// The control the window's focus is in: a composite control for its parts.
QWidget* focusedControl(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    while (focus && focus != window && partOfAControl(focus, window))
        focus = focus->parentWidget();
    return focus;
}

bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QStringList names(const std::vector<QWidget*>& widgets)
{
    QStringList out;
    for (QWidget* w : widgets)
        out << (w ? w->objectName() : QStringLiteral("(none)"));
    return out;
}

// Presses Tab from the focused control until the focus comes back to it and
// tells what it went through (at most limit steps).
std::vector<QWidget*> tabRound(QWidget* window, int limit = 100)
{
    std::vector<QWidget*> visited{focusedControl(window)};
    for (int step = 0; step < limit; ++step) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QWidget* now = focusedControl(window);
        if (now == visited.front())
            return visited;
        visited.push_back(now);
    }
    ADD_FAILURE() << "Tab never came back: " << names(visited).join(", ").left(400).toStdString();
    return {};
}

// Every visible control that Tab should reach.
std::set<QWidget*> tabStops(QWidget* window)
{
    std::set<QWidget*> stops;
    for (QWidget* w : visibleControls(window)) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            stops.insert(w);
    }
    return stops;
}

void expectTabGoesRound(QWidget* window, QWidget* first)
{
    ASSERT_TRUE(activate(window));
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 200 && focusedControl(window) != first; ++i)
        QTest::qWait(10);
    ASSERT_EQ(focusedControl(window), first);
    const std::vector<QWidget*> round = tabRound(window);
    ASSERT_FALSE(round.empty()) << "Tab never came back to " << first->objectName().toStdString();
    const std::set<QWidget*> once(round.begin(), round.end());
    EXPECT_EQ(once.size(), round.size()) << names(round).join(", ").toStdString();
    EXPECT_TRUE(once == tabStops(window)) << "visited: " << names(round).join(", ").toStdString();
}

// Presses Tab until the focus is in control; false when it never gets there.
bool tabTo(QWidget* window, QWidget* control)
{
    for (int step = 0; step < 60; ++step) {
        if (focusedControl(window) == control)
            return true;
        // A window just opened may not have put the focus anywhere yet.
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
    }
    return false;
}

// A key pressed in the window, where its focus is.
void pressKey(QWidget* window, Qt::Key key)
{
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

} // namespace

using Keyboard = MainWindowTest;

TEST_F(Keyboard, TabVisitsEveryControlOnceInEachWindow)
{
    auto w = openWindow();
    queue(*w, {"a.avi"});
    {
        SCOPED_TRACE("main window");
        expectTabGoesRound(w.get(), w->imgAdd);
        // The toolbar first, in its order, then the queue.
        const std::vector<QWidget*> round = tabRound(w.get());
        ASSERT_GE(round.size(), 7u);
        EXPECT_EQ(names({round.begin(), round.begin() + 7}),
                  QStringList({"imgAdd", "imgRemove", "imgConvert", "imgUp", "imgDown", "imgExit", "lstFilename"}))
            << "Stop is covered at first and not a stop of Tab";
    }
    w->hide();
    {
        SCOPED_TRACE("Add File");
        frmAddFile add([](const QString&, const QString&) {}, w.get());
        expectTabGoesRound(&add, add.Drive1);
    }
    {
        SCOPED_TRACE("About");
        frmAbout about(w.get());
        expectTabGoesRound(&about, about.cmdOK);
    }
    {
        SCOPED_TRACE("log window");
        frmLog log(w.get());
        RunRecord record;
        record.outcome = QueueMark::Converted;
        log.showRecord(QStringLiteral("a.avi"), record);
        expectTabGoesRound(&log, log.txtLog);
    }
}

TEST_F(Keyboard, DeleteRemovesTheSelectedEntry)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    ASSERT_TRUE(activate(w.get()));
    ASSERT_TRUE(tabTo(w.get(), w->lstFilename));
    pressKey(w.get(), Qt::Key_Home);
    pressKey(w.get(), Qt::Key_Down);
    ASSERT_EQ(w->selectedPosition(), 1);
    pressKey(w.get(), Qt::Key_Delete);
    EXPECT_EQ(listLines(w->lstFilename), QStringList({"a.avi", "c.avi"}));
    EXPECT_EQ(listLines(w->lstPath).size(), 2);
    // Nothing selected now: Delete removes nothing.
    pressKey(w.get(), Qt::Key_Delete);
    EXPECT_EQ(w->lstFilename->count(), 2);
    // Enter on an entry that never ran shows no log.
    pressKey(w.get(), Qt::Key_Home);
    pressKey(w.get(), Qt::Key_Return);
    EXPECT_EQ(w->logWindow(), nullptr);
}

TEST_F(Keyboard, AddConvertStopAndReadALogWithKeysAlone)
{
    if (ffmpegPath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);
    ASSERT_TRUE(QDir().mkpath(inputFolder()));
    const auto make = [&](const char* recipe, const QString& name) {
        const ProcessResult made = runProgram({ffmpegPath(), "-nostdin", "-v", "error", "-f", "lavfi", "-i", recipe,
                                               inputPath(name).toStdString()});
        ASSERT_EQ(made.exitCode, 0) << made.output;
    };
    make("sine=frequency=440:sample_rate=44100:duration=2", "tone.wav");
    // Long enough that the stop comes while it converts.
    make("sine=frequency=220:sample_rate=44100:duration=1200", "long.flac");

    auto w = openWindow();
    w->Timer1->blockSignals(false); // the real poll timer drives the batch
    ASSERT_TRUE(activate(w.get()));
    const QString before = QDir::currentPath();
    QDir::setCurrent(inputFolder()); // where Add File opens

    // The profile, chosen with the arrow keys.
    ASSERT_TRUE(tabTo(w.get(), w->Combo1));
    pressKey(w.get(), Qt::Key_Home);
    for (int i = 0; i < 40 && w->Combo1->currentText() != "MP3 Sound (MP3)"; ++i)
        pressKey(w.get(), Qt::Key_Down);
    ASSERT_EQ(w->Combo1->currentText(), "MP3 Sound (MP3)");

    // Add File twice: Tab to the file list, type the name's first letter,
    // Tab to OK and press it.
    const auto addWithKeys = [&](const QString& name) {
        QString trouble = QStringLiteral("no dialog");
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmAddFile*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Whatever goes wrong, the dialog must not be left open.
            const auto fail = [&](const char* what) {
                trouble = QString::fromLatin1(what);
                dialog->reject();
            };
            // As a window manager does with a new window.
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                return fail("the dialog never became active");
            if (!tabTo(dialog, dialog->File1))
                return fail("Tab never reached the file list");
            QTest::keyClicks(dialog->focusWidget(), name.left(1));
            if (dialog->File1->fileName() != name)
                return fail("typing did not pick the file");
            if (!tabTo(dialog, dialog->cmdOK))
                return fail("Tab never reached OK");
            trouble.clear();
            pressKey(dialog, Qt::Key_Space);
        });
        ASSERT_TRUE(tabTo(w.get(), w->imgAdd));
        pressKey(w.get(), Qt::Key_Space); // the dialog runs until OK
        ASSERT_TRUE(trouble.isEmpty()) << name.toStdString() << ": " << trouble.toStdString();
    };
    addWithKeys("tone.wav");
    addWithKeys("long.flac");
    QDir::setCurrent(before);
    ASSERT_EQ(listLines(w->lstFilename), QStringList({"tone.wav", "long.flac"}));

    // Convert; the focus then goes on to Stop, which is open now.
    ASSERT_TRUE(tabTo(w.get(), w->imgConvert));
    pressKey(w.get(), Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return w->focusWidget() == w->imgStop; }));
    const QDir output(w->txtOutput->text());
    ASSERT_TRUE(waitFor(
        [&] {
            return markAt(*w, 0) == QueueMark::Converted && markAt(*w, 1) == QueueMark::Running
                && !output.entryList({".long.flac*"}, QDir::Files | QDir::Hidden).isEmpty();
        },
        120000))
        << reasonAt(*w, 0).toStdString();
    // Moving on to the next file put the focus on the queue, as it always
    // has: Tab goes round to Stop.
    ASSERT_TRUE(tabTo(w.get(), w->imgStop));
    pressKey(w.get(), Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return !w->batchRunning(); }, 120000));
    EXPECT_EQ(markAt(*w, 1), QueueMark::Stopped);
    EXPECT_TRUE(QFileInfo::exists(output.filePath("tone.wav.mp3")));
    EXPECT_FALSE(QFileInfo::exists(output.filePath("long.flac.mp3")));

    // Enter on the converted entry shows its log.
    ASSERT_TRUE(tabTo(w.get(), w->lstFilename));
    pressKey(w.get(), Qt::Key_Home);
    pressKey(w.get(), Qt::Key_Return);
    ASSERT_NE(w->logWindow(), nullptr);
    EXPECT_TRUE(w->logWindow()->isVisible());
    EXPECT_TRUE(w->logWindow()->txtLog->toPlainText().contains("Converted")) << w->logWindow()->txtLog->toPlainText().toStdString();
    w->logWindow()->close();
    ASSERT_TRUE(activate(w.get()));

    // Delete removes both, one after the other.
    ASSERT_TRUE(tabTo(w.get(), w->lstFilename));
    pressKey(w.get(), Qt::Key_Home);
    pressKey(w.get(), Qt::Key_Delete);
    pressKey(w.get(), Qt::Key_Home);
    pressKey(w.get(), Qt::Key_Delete);
    EXPECT_EQ(w->lstFilename->count(), 0);
}
