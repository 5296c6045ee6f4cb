// Each run's log as the window shows it: "Show Log..." from the queue's
// context menu (mouse and menu key) and the Edit menu, the log window and its
// Copy button, the logs kept with the queue across a restart; and "Convert
// Failed Again", which converts only the entries that failed or were stopped.
#include "KeptQueueFixture.h"

#include "ToolHarness.h"
#include "support/FakeToolRuns.h"
#include "ui/dialogs/frmLog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest/QTest>

namespace {

using fakeToolRuns::kGood;

// A failure whose log holds what a tool may write: markup that must stay
// text, and the lines before the reason.
constexpr char kFailingWithLog[] = "FAKE_TOOL_TEXT=log: Invalid data found when processing input\\n"
                                   "log: <b>not bold</b> &amp;\\nerror: The source is not a media file\\n\n"
                                   "FAKE_TOOL_EXIT=2\n";

} // namespace

class RunLogTest : public KeptQueueFixture {
protected:
    RunLogTest()
    {
        ::setenv("FAKE_TOOL_LOG", runLog().c_str(), 1);
        QDir().mkpath(inputFolder());
    }

    std::string runLog() const { return folder.file("runs.log"); }

    void steer(const QString& name, const char* settings) const { MainWindowTest::steer(inputPath(name), settings); }

    // A shown window whose batch of these entries has ended: "bad.avi" failed
    // with a log, the others were converted.
    std::unique_ptr<frmMain> shownAfterBatch(const QStringList& names)
    {
        for (const QString& name : names)
            steer(name, name == "bad.avi" ? kFailingWithLog : kGood);
        auto w = openWindow();
        showWindow(*w);
        queue(*w, names);
        w->Combo1->setCurrentText("MP3 Sound (MP3)");
        w->imgConvert_Click();
        EXPECT_TRUE(runUntilBatchEnds(*w));
        return w;
    }

    // The sources of every run, in the order the runs began.
    QStringList sourcesRun() const
    {
        QStringList sources;
        for (const QString& line : QString::fromStdString(readFile(runLog())).split('\n', Qt::SkipEmptyParts))
            sources << QFileInfo(optionValue(line.split('\t'), "-i")).fileName();
        return sources;
    }

    static bool runUntilBatchEnds(frmMain& window)
    {
        return tickUntil(window, [&] { return !window.batchRunning(); });
    }

    // Shows the window and waits until it is on the (offscreen) screen.
    static void showWindow(frmMain& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    // The popup on the screen now, once it shows.
    static QMenu* openPopup()
    {
        waitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Through the window system, as a real click comes: the window turns
    // it into the context menu's event.
    static void rightClickRow(frmMain& window, int row)
    {
        QListWidget* list = window.lstFilename;
        const QPoint at = list->viewport()->mapTo(&window, list->visualItemRect(list->item(row)).center());
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, at);
    }

    static void clickItem(QMenu* menu, QAction* action)
    {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
};

TEST_F(RunLogTest, ShowLogOnAFailedEntryThroughTheContextMenuShowsItsRunAsPlainTextAndCopiesIt)
{
    auto w = shownAfterBatch({"good.avi", "bad.avi"});
    ASSERT_EQ(markAt(*w, 1), QueueMark::Failed);
    queue(*w, {"later.avi"}); // never run

    // The mouse: the row under it is selected and the menu is its own.
    w->lstFilename->setCurrentRow(0);
    rightClickRow(*w, 1);
    QMenu* menu = openPopup();
    ASSERT_EQ(menu, w->mnuQueue);
    EXPECT_EQ(w->selectedPosition(), 1);
    ASSERT_TRUE(w->mmuShowLog->isEnabled());
    EXPECT_EQ(w->mmuShowLog->text().remove('&'), "Show Log...");
    clickItem(menu, w->mmuShowLog);
    ASSERT_TRUE(waitFor([&] { return w->logWindow() && w->logWindow()->isVisible(); }, 5000));

    frmLog* log = w->logWindow();
    EXPECT_FALSE(log->isModal());
    EXPECT_TRUE(log->txtLog->isReadOnly());
    EXPECT_TRUE(log->txtLog->textInteractionFlags() & Qt::TextSelectableByMouse);
    const QString text = log->txtLog->toPlainText();
    EXPECT_TRUE(text.contains("Source: " + inputPath("bad.avi"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Destination: .*bad\\.avi\\.mp3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Command line: .*-i .*bad\\.avi"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Outcome: Failed: The source is not a media file")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Time taken: 0:0\\d\\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Invalid data found when processing input\n<b>not bold</b> &amp;")) << text.toStdString();
    // Plain text: the markup is neither drawn nor dropped.
    EXPECT_EQ(log->txtLog->document()->toPlainText(), text);

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(log->cmdCopy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    // An entry that has never run has no log to show.
    rightClickRow(*w, 2);
    menu = openPopup();
    ASSERT_EQ(menu, w->mnuQueue);
    EXPECT_FALSE(w->mmuShowLog->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(w->selectedPosition(), 2);
}

TEST_F(RunLogTest, TheMenuKeyOpensTheMenuOfTheSelectedEntryAndTheEditMenuShowsItsLog)
{
    auto w = shownAfterBatch({"bad.avi", "good.avi"});

    w->lstFilename->setCurrentRow(1);
    w->lstFilename->setFocus();
    // The menu key: the window system (X11, Windows) turns it into a
    // keyboard context menu event for the focus widget; offscreen has no key
    // map, so the test brings that event, pointer far from the row.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1), w->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(w->lstFilename, &key);
    QMenu* menu = openPopup();
    ASSERT_EQ(menu, w->mnuQueue);
    EXPECT_EQ(w->selectedPosition(), 1);
    EXPECT_TRUE(w->mmuShowLog->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);

    // The Edit menu's item, for the selected entry.
    EXPECT_TRUE(w->mmuEdit->actions().contains(w->mmuShowLog));
    w->lstFilename->setCurrentRow(0);
    w->mmuShowLog->trigger();
    ASSERT_TRUE(w->logWindow());
    EXPECT_TRUE(w->logWindow()->txtLog->toPlainText().contains("Outcome: Failed: The source is not a media file"));
    w->lstFilename->setCurrentRow(1);
    w->mmuShowLog->trigger();
    EXPECT_TRUE(w->logWindow()->txtLog->toPlainText().contains("Outcome: Converted\n"));
    EXPECT_TRUE(w->logWindow()->txtLog->toPlainText().contains("(The conversion tool wrote no log.)"));
}

TEST_F(RunLogTest, LogsComeBackWithTheKeptQueueAfterARestart)
{
    steer("bad.avi", kFailingWithLog);
    RunRecord before;
    {
        auto w = startWindow(QMessageBox::No);
        queue(*w, {"bad.avi"});
        w->imgConvert_Click();
        ASSERT_TRUE(runUntilBatchEnds(*w));
        queue(*w, {"never.avi"}); // left to convert: the next start asks
        ASSERT_EQ(markAt(*w, 0), QueueMark::Failed);
        ASSERT_TRUE(runRecordOf(w->lstFilename->item(0)));
        before = *runRecordOf(w->lstFilename->item(0));
        ASSERT_EQ(before.log, (QStringList{"Invalid data found when processing input", "<b>not bold</b> &amp;"}));
        w->queueKeeper().flush();
    }

    auto w = startWindow(QMessageBox::Yes);
    ASSERT_TRUE(waitFor([&] { return w->lstFilename->count() == 2; }));
    // Back by its id; the log window reads the rest.
    const SharedRunRecord after = runRecordOf(w->lstFilename->item(0));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->id, before.id);
    EXPECT_FALSE(runRecordOf(w->lstFilename->item(1)));

    w->lstFilename->setCurrentRow(0);
    ASSERT_TRUE(w->mmuShowLog->isEnabled());
    w->mmuShowLog->trigger();
    ASSERT_TRUE(w->logWindow());
    EXPECT_EQ(w->logWindow()->txtLog->toPlainText(), frmLog::textOf(before));
    w->lstFilename->setCurrentRow(1);
    EXPECT_FALSE(w->mmuShowLog->isEnabled());
}

TEST_F(RunLogTest, ConvertFailedAgainConvertsOnlyTheFailedAndStoppedEntriesInQueueOrder)
{
    for (const int simultaneous : {1, 2}) {
        SCOPED_TRACE(simultaneous);
        QFile::remove(QString::fromStdString(runLog()));
        const QStringList names{"a.avi", "b.avi", "c.avi", "d.avi", "e.avi", "f.avi"};
        for (const QString& name : names)
            steer(name, kGood);
        auto w = openWindow();
        w->setSimultaneousConversions(simultaneous);
        queue(*w, names);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->mmuConvertFailedAgain->isEnabled()) << "nothing failed yet";
        const QueueMark marks[] = {QueueMark::Converted, QueueMark::Stopped, QueueMark::None,
                                   QueueMark::Failed,    QueueMark::ConvertedWithProblems, QueueMark::Failed};
        for (int row = 0; row < names.size(); ++row)
            setQueueMark(w->lstFilename->item(row), marks[row], marks[row] == QueueMark::None ? "" : "earlier");
        ASSERT_TRUE(waitFor([&] { return w->mmuConvertFailedAgain->isEnabled(); }, 5000));
        EXPECT_EQ(w->mmuConvertFailedAgain->text().remove('&'), "Convert Failed Again");

        // The order the entries started in; with two at once the tools may
        // record their own runs in either order.
        QStringList started;
        QObject::connect(w->lstFilename->model(), &QAbstractItemModel::dataChanged, w.get(),
                         [&](const QModelIndex& from, const QModelIndex&, const QList<int>& roles) {
                             if (roles.contains(QueueMarkRole) && markAt(*w, from.row()) == QueueMark::Running)
                                 started << names[from.row()];
                         });
        // One at a time, the panel counts this batch's entries, not the queue's.
        QSet<QString> fileCounts;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, w.get(), [&] {
            if (!w->lblFileCount->isHidden())
                fileCounts << w->lblFileCount->text();
        });
        sampler.start(5);
        w->mmuConvertFailedAgain->trigger();
        EXPECT_FALSE(w->mmuConvertFailedAgain->isEnabled()) << "a batch runs";
        ASSERT_TRUE(runUntilBatchEnds(*w));
        sampler.stop();
        if (simultaneous == 1) {
            EXPECT_TRUE(fileCounts.contains("File 3 of 3")) << QStringList(fileCounts.values()).join(", ").toStdString();
            for (const QString& text : fileCounts)
                EXPECT_TRUE(QRegularExpression("^File [123] of 3$").match(text).hasMatch()) << text.toStdString();
        }

        EXPECT_EQ(started, (QStringList{"b.avi", "d.avi", "f.avi"}));
        QStringList sources = sourcesRun();
        sources.sort();
        EXPECT_EQ(sources, (QStringList{"b.avi", "d.avi", "f.avi"}));
        const QueueMark after[] = {QueueMark::Converted, QueueMark::Converted, QueueMark::None,
                                   QueueMark::Converted, QueueMark::ConvertedWithProblems, QueueMark::Converted};
        for (int row = 0; row < names.size(); ++row)
            EXPECT_EQ(markAt(*w, row), after[row]) << row;
        EXPECT_EQ(reasonAt(*w, 0), "earlier") << "a converted entry is not touched";
        // Either way each run is recorded on its entry.
        EXPECT_FALSE(runRecordOf(w->lstFilename->item(0)));
        for (const int row : {1, 3, 5}) {
            const SharedRunRecord run = runRecordOf(w->lstFilename->item(row));
            ASSERT_TRUE(run) << row;
            EXPECT_EQ(run->outcome, QueueMark::Converted);
            EXPECT_EQ(run->source, inputPath(names[row]));
            EXPECT_TRUE(run->commandLine.contains(inputPath(names[row]))) << run->commandLine.toStdString();
            EXPECT_GE(run->ended, run->started);
        }
        EXPECT_TRUE(w->lblSummary->text().startsWith("Last batch: 3 converted, 0 failed, 0 stopped in ")) << w->lblSummary->text().toStdString();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->mmuConvertFailedAgain->isEnabled()) << "nothing failed any more";
    }
}

TEST_F(RunLogTest, ARealFailureShowsFfmpegsWordsInTheLogWindow)
{
    if (ffmpegPath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);
    writeWholeFile(inputPath("notes.avi").toStdString(), "Shopping list\n- milk\n- bread\n");

    auto w = openWindow();
    w->Combo1->setCurrentText("MP3 Sound (MP3)");
    queue(*w, {"notes.avi"});
    w->imgConvert_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }, 120000));
    ASSERT_EQ(markAt(*w, 0), QueueMark::Failed);

    w->lstFilename->setCurrentRow(0);
    w->mmuShowLog->trigger();
    ASSERT_TRUE(w->logWindow());
    const QString text = w->logWindow()->txtLog->toPlainText();
    EXPECT_TRUE(text.contains("Invalid data found when processing input")) << text.toStdString();
    EXPECT_TRUE(text.contains("Outcome: Failed: " + reasonAt(*w, 0))) << text.toStdString();
}
