// The marks beside the queue's names: how each entry's latest run ended, the
// running entry's own mark, a failed entry's reason as its tooltip, and marks
// going with their entries through Up, Down, Remove, Clear All Files and a
// new run.
#include "MainWindowFixture.h"

#include "ui/dialogs/frmLog.h"
#include "ui/marks/QueueMarkDelegate.h"
#include "ui/marks/QueueMarkIcons.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

namespace {

// The fake tool prints this text after "error: ", and the tests expect it back without that
// prefix, so one constant serves both ends.
const char kReason[] = "The source is not a media file";

// Entry 0 converts, entry 1 fails with a reason, entry 2 runs until stopped.
void goodFailingSlow(int row)
{
    // The environment belongs to the whole process and outlives a run. Without the reset, the exit
    // code 2 set for row 1 would still be in force when row 2 starts.
    resetFakeToolEnvironment();
    // Row 0 matches neither branch and runs with the reset settings. Row 2 sleeps for 60000 ms, a
    // full minute, so in practice it ends by being stopped.
    if (row == 1) {
        ::setenv("FAKE_TOOL_TEXT", (std::string("progress 3\nerror: ") + kReason + "\n").c_str(), 1);
        ::setenv("FAKE_TOOL_EXIT", "2", 1);
    } else if (row == 2) {
        ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    }
}

// The tooltip the queue shows when the pointer rests on a row; empty when it
// shows none (the help event is then left unhandled).
QString toolTipShownFor(frmMain& window, int row)
{
    QListWidget* list = window.lstFilename;
    // visualItemRect answers in the viewport's coordinates, so the event goes to the viewport and
    // its global position is mapped through the viewport too, not through the list.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    event.setAccepted(true);
    QCoreApplication::sendEvent(list->viewport(), &event);
    // Both conditions are needed. A tooltip from an earlier call may still be on the screen, and
    // visibility alone would then return the old row's text for a row that shows none.
    return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class QueueMarksTest : public MainWindowTest {
protected:
    // Runs a batch of three whose entries end converted, failed and stopped.
    std::unique_ptr<frmMain> windowAfterMixedBatch()
    {
        auto w = openWindow();
        ::setenv("FAKE_TOOL_RECORD", recordFile().c_str(), 1);
        queue(*w, {"a.avi", "b.avi", "c.avi"});
        // goodFailingSlow begins with a reset, so the record file has to be named again after it,
        // before each entry. The connection is kept so that it can be cut once the batch is over.
        const auto steering = beforeEachEntry(*w, [this](int row) {
            goodFailingSlow(row);
            ::setenv("FAKE_TOOL_RECORD", recordFile().c_str(), 1);
        });
        w->imgConvert_Click();
        // EXPECT is used here because a failing ASSERT returns without a value, which a function
        // returning a window cannot do.
        EXPECT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 2; }));
        // The selection reaching row 2 does not yet prove that the tool is running; the stop
        // should hit a live run of c.avi.
        EXPECT_TRUE(waitForToolWith("c.avi"));
        w->imgStop_Click();
        EXPECT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
        // A test may start another batch in this window under its own settings. Left connected,
        // the steering would reset them before each entry, and a sleep set for row 0 would be
        // lost.
        QObject::disconnect(steering);
        resetFakeToolEnvironment();
        ::setenv("FAKE_TOOL_RECORD", recordFile().c_str(), 1);
        return w;
    }
};

TEST_F(QueueMarksTest, EachEntryIsMarkedAsItsRunEnded)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    beforeEachEntry(*w, [this](int row) {
        goodFailingSlow(row);
        ::setenv("FAKE_TOOL_RECORD", recordFile().c_str(), 1);
    });
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(markAt(*w, row), QueueMark::None);

    w->imgConvert_Click();
    // There is no tick between the click and this check, so the first entry has to be marked
    // before imgConvert_Click returns.
    EXPECT_EQ(markAt(*w, 0), QueueMark::Running);
    EXPECT_EQ(markAt(*w, 1), QueueMark::None);

    // The batch moves the selection along with the running entry, so position 1 means that entry 0
    // has ended and entry 1 has begun.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    EXPECT_EQ(markAt(*w, 0), QueueMark::Converted);
    EXPECT_EQ(reasonAt(*w, 0), "");
    EXPECT_EQ(markAt(*w, 1), QueueMark::Running);

    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 2; }));
    EXPECT_EQ(markAt(*w, 1), QueueMark::Failed);
    EXPECT_EQ(reasonAt(*w, 1), kReason);
    EXPECT_EQ(markAt(*w, 2), QueueMark::Running);

    ASSERT_TRUE(waitForToolWith("c.avi"));
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(markAt(*w, 2), QueueMark::Stopped);
    // A stopped entry has a reason as well. Its wording is left open here; it just must not be
    // empty.
    EXPECT_FALSE(reasonAt(*w, 2).isEmpty());

    // The lines still read as the file names.
    EXPECT_EQ(w->lstFilename->item(0)->text(), "a.avi");
    EXPECT_EQ(w->lstFilename->item(1)->text(), "b.avi");
    EXPECT_EQ(w->lstFilename->item(2)->text(), "c.avi");
    EXPECT_EQ(w->Label9->text(), "Stopped");
}

TEST_F(QueueMarksTest, AFailedEntrysTooltipIsItsReason)
{
    auto w = windowAfterMixedBatch();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(toolTipShownFor(*w, 1), kReason);
    EXPECT_EQ(toolTipShownFor(*w, 2), reasonAt(*w, 2));
    EXPECT_EQ(toolTipShownFor(*w, 0), "");

    // A reason is shown as it is, never read as markup.
    setQueueMark(w->lstFilename->item(1), QueueMark::Failed, "<b>clip</b> & co");
    // Qt would render a tooltip that looks like rich text, so the text handed to it is escaped:
    // "<b>" arrives as "&lt;b&gt;" and "&" as "&amp;". Looking for a part leaves room for markup
    // around it.
    const QString shown = toolTipShownFor(*w, 1);
    EXPECT_TRUE(shown.contains("&lt;b&gt;clip&lt;/b&gt; &amp; co")) << shown.toStdString();
}

TEST_F(QueueMarksTest, EveryMarkIsDrawnBesideTheName)
{
    auto w = windowAfterMixedBatch();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->lstFilename->clearSelection(); // the selection's colour would tint one mark
    // clearSelection leaves the current item in place, so that is unset separately.
    w->lstFilename->setCurrentRow(-1);
    QCoreApplication::processEvents();
    const QImage shot = w->lstFilename->viewport()->grab().toImage();

    // The strongest colour in the mark's square at the row's left end.
    auto colourAt = [&](int row) {
        const QRect line = w->lstFilename->visualItemRect(w->lstFilename->item(row));
        // The starting grey has a saturation of 0, so a coloured pixel replaces it. If none is
        // found, the grey itself fails the checks below: 64 is not greater than 64 + 60.
        QColor strongest(64, 64, 64);
        // QRect::bottom is the last row of pixels inside the rectangle, hence <= here, while the
        // columns are counted from the left edge with <.
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x < line.left() + 22; ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.hsvSaturation() > strongest.hsvSaturation())
                    strongest = c;
            }
        return strongest;
    };
    const QColor converted = colourAt(0);
    const QColor failed = colourAt(1);
    const QColor stopped = colourAt(2);
    EXPECT_GT(converted.green(), converted.red() + 60);
    EXPECT_GT(failed.red(), failed.green() + 80);
    EXPECT_GT(stopped.red(), stopped.blue() + 80);
    // Together with the line before, this asks for red and green both well above blue, a yellow or
    // orange. A pure red would pass the first check and fail this one.
    EXPECT_GT(stopped.green(), stopped.blue() + 40);

    // An entry without a mark has none drawn.
    w->AddQueueEntry(inputFolder(), "d.avi");
    QCoreApplication::processEvents();
    const QImage again = w->lstFilename->viewport()->grab().toImage();
    // The new entry is the fourth, after the three of the batch, so it is in row 3.
    const QRect line = w->lstFilename->visualItemRect(w->lstFilename->item(3));
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x < line.left() + 19; ++x)
            ASSERT_LT(again.pixelColor(x, y).hsvSaturation(), 40) << x << "," << y;
}

// A file converted from a source found cut off: in place, but marked apart,
// with the reason as its tooltip, in the log and counted apart.
TEST_F(QueueMarksTest, AFileConvertedWithProblemsHasAMarkOfItsOwn)
{
    const char problem[] = "the source ends at 0:09.56 of 0:20.00: it may be cut off";
    auto w = openWindow();
    queue(*w, {"a.avi", "cut.mp4", "c.avi"});
    beforeEachEntry(*w, [&](int row) {
        resetFakeToolEnvironment();
        // The prefix of each line decides where its text goes: "log: " into the run's log,
        // "problem: " into the reason. No exit code is set for this row, so the problem line is
        // what sets it apart from a plain conversion.
        if (row == 1)
            ::setenv("FAKE_TOOL_TEXT", (std::string("progress 100\nlog: read back 0:09.56\nproblem: ") + problem + "\n").c_str(), 1);
        if (row == 2) {
            ::setenv("FAKE_TOOL_TEXT", (std::string("error: ") + kReason + "\n").c_str(), 1);
            ::setenv("FAKE_TOOL_EXIT", "2", 1);
        }
    });
    w->imgConvert_Click();
    // Nothing ticks between this wait and the summary check below, so the summary must be in place
    // by the time the last entry's mark is seen.
    ASSERT_TRUE(tickUntil(*w, [&] { return markAt(*w, 2) == QueueMark::Failed; }));
    EXPECT_EQ(markAt(*w, 0), QueueMark::Converted);
    EXPECT_EQ(markAt(*w, 1), QueueMark::ConvertedWithProblems);
    EXPECT_EQ(reasonAt(*w, 1), problem);
    // The counts do not overlap: cut.mp4 counts as one with problems and is left out of "1
    // converted". What follows "in" is not compared.
    EXPECT_TRUE(w->lblSummary->text().startsWith("Last batch: 1 converted, 1 with problems, 1 failed, 0 stopped in"))
        << w->lblSummary->text().toStdString();
    const SharedRunRecord run = runRecordOf(w->lstFilename->item(1));
    ASSERT_TRUE(run);
    EXPECT_EQ(run->outcome, QueueMark::ConvertedWithProblems);
    EXPECT_EQ(run->log, QStringList{"read back 0:09.56"});
    EXPECT_TRUE(frmLog::textOf(*run).contains(QString("Converted with problems: ") + problem));

    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(toolTipShownFor(*w, 1), problem);
    w->lstFilename->setCurrentRow(1);
    EXPECT_EQ(w->lblReason->text(), QString("Converted with problems: ") + problem);

    // Its picture beside the name: the converted one's green, and a
    // warning's amber.
    w->lstFilename->clearSelection(); // the selection's colour would tint it
    w->lstFilename->setCurrentRow(-1);
    QCoreApplication::processEvents();
    const QImage shot = w->lstFilename->viewport()->grab().toImage();
    const QRect line = w->lstFilename->visualItemRect(w->lstFilename->item(1));
    // This mark has two colours, so pixels are counted instead of taking the strongest one. No
    // pixel counts twice: amber needs red above 200, and green would then have to exceed 260, past
    // the limit of 255.
    int amber = 0, green = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x < line.left() + 22; ++x) {
            const QColor c = shot.pixelColor(x, y);
            amber += c.red() > c.blue() + 120 && c.green() > c.blue() + 80 && c.red() > 200 ? 1 : 0;
            green += c.green() > c.red() + 60 ? 1 : 0;
        }
    EXPECT_GT(amber, 10);
    EXPECT_GT(green, 40);
    EXPECT_NE(queueMarkIcon(QueueMark::Converted).pixmap(16, 16).toImage(),
              queueMarkIcon(QueueMark::ConvertedWithProblems).pixmap(16, 16).toImage());
}

TEST_F(QueueMarksTest, UpAndDownMoveTheSelectionAndEveryMarkStaysWithItsEntry)
{
    auto w = windowAfterMixedBatch();
    // The batch leaves the selection on its last entry, which gives the two Up clicks below room
    // to move.
    ASSERT_EQ(w->selectedPosition(), 2);
    const QueueMark marks[] = {QueueMark::Converted, QueueMark::Failed, QueueMark::Stopped};
    // Name and mark are checked together, row 1 having to be "b.avi" and Failed. Up and Down move
    // the selection, not the entries, so a swap of two rows fails here even if their marks went
    // along.
    auto marksUnchanged = [&] {
        for (int row = 0; row < 3; ++row) {
            if (markAt(*w, row) != marks[row] || w->lstFilename->item(row)->text() != QString(QLatin1Char("abc"[row])) + ".avi")
                return false;
        }
        return true;
    };

    w->imgUp_Click();
    EXPECT_EQ(w->selectedPosition(), 1);
    EXPECT_TRUE(marksUnchanged());
    EXPECT_EQ(reasonAt(*w, 1), kReason);
    // The window is not shown in this test, so isVisible would be false whatever the label's
    // state; isHidden tells whether the label itself was hidden.
    EXPECT_FALSE(w->lblReason->isHidden());
    EXPECT_EQ(w->lblReason->text(), QString("Failed: ") + kReason);

    w->imgUp_Click();
    EXPECT_EQ(w->selectedPosition(), 0);
    EXPECT_TRUE(marksUnchanged());
    EXPECT_TRUE(w->lblReason->isHidden());

    w->imgUp_Click(); // at the first entry: nothing changes
    w->imgDown_Click();
    w->imgDown_Click();
    EXPECT_EQ(w->selectedPosition(), 2);
    EXPECT_TRUE(marksUnchanged());
    EXPECT_EQ(w->lblReason->text(), "Stopped: " + reasonAt(*w, 2));
}

TEST_F(QueueMarksTest, ConvertingAnEntryAgainClearsItsMarkFirst)
{
    auto w = windowAfterMixedBatch();
    w->lstFilename->setCurrentRow(1);
    ASSERT_FALSE(w->lblReason->isHidden());

    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    // The batch starts at entry 0 although row 1 is selected. With the steering disconnected, the
    // one-minute sleep holds for each entry, so each needs a stop of its own.
    w->imgConvert_Click();
    // Entry 0 runs again; the others keep their marks until their turn.
    EXPECT_EQ(markAt(*w, 0), QueueMark::Running);
    EXPECT_EQ(reasonAt(*w, 0), "");
    EXPECT_EQ(markAt(*w, 1), QueueMark::Failed);
    // A stop ends the running entry, not the batch, which goes on to the next row.
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    EXPECT_EQ(markAt(*w, 0), QueueMark::Stopped);
    EXPECT_EQ(markAt(*w, 1), QueueMark::Running);
    EXPECT_EQ(reasonAt(*w, 1), "");
    EXPECT_TRUE(w->lblReason->isHidden());
    // The delegate is asked directly, since no window is on the screen to show a tooltip.
    EXPECT_EQ(QueueMarkDelegate::toolTipOf(w->lstFilename->model()->index(1, 0)), "");
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 2; }));
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
}

TEST_F(QueueMarksTest, RemoveAndClearAllFilesDropMarksWithTheirEntries)
{
    auto w = windowAfterMixedBatch();
    w->lstFilename->setCurrentRow(1);
    w->imgRemove_Click();
    // c.avi moves up from row 2 to row 1 and has to bring its Stopped mark with it; a mark tied to
    // the row number would show Failed there.
    ASSERT_EQ(w->lstFilename->count(), 2);
    EXPECT_EQ(markAt(*w, 0), QueueMark::Converted);
    EXPECT_EQ(w->lstFilename->item(1)->text(), "c.avi");
    EXPECT_EQ(markAt(*w, 1), QueueMark::Stopped);
    EXPECT_TRUE(w->lblReason->isHidden());

    w->mmuClearAllFiles->trigger();
    EXPECT_EQ(w->lstFilename->count(), 0);
    // The same names are queued again on purpose: a mark belongs to the entry, and a new entry of
    // the same name starts without one.
    queue(*w, {"a.avi", "b.avi"});
    EXPECT_EQ(markAt(*w, 0), QueueMark::None);
    EXPECT_EQ(markAt(*w, 1), QueueMark::None);
    EXPECT_TRUE(w->lblReason->isHidden());
}

TEST_F(QueueMarksTest, TheEntryRemovedWhileRunningLeavesNoMarkOnAnother)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    w->imgConvert_Click();
    ASSERT_TRUE(waitForToolWith("a.avi"));
    w->imgRemove_Click(); // the running entry
    w->imgStop_Click();
    // At its end the batch goes on from the top: b.avi runs, c.avi waits.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 0; }));
    // With a.avi gone, b.avi is in row 0, where the stopped run began. A result written back by
    // row number would leave b.avi marked Stopped.
    EXPECT_EQ(markAt(*w, 0), QueueMark::Running);
    EXPECT_EQ(markAt(*w, 1), QueueMark::None);
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(markAt(*w, 0), QueueMark::Stopped);
    EXPECT_EQ(markAt(*w, 1), QueueMark::Stopped);
}

TEST_F(QueueMarksTest, AnEntryThatCannotStartIsMarkedFailedWithTheMessage)
{
    // The file has to be gone before the conversion is started, which then fails inside the click
    // itself: the checks below follow without a tick.
    std::remove(folder.file("avcodec.dll").c_str());
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi"});
    w->imgConvert_Click();
    EXPECT_EQ(w->Label9->text(), "Unable to locate avcodec.dll");
    EXPECT_EQ(markAt(*w, 0), QueueMark::Failed);
    EXPECT_EQ(reasonAt(*w, 0), "Unable to locate avcodec.dll");
    // The batch ends at the first entry that cannot start, so the second is not tried and gets no
    // mark.
    EXPECT_EQ(markAt(*w, 1), QueueMark::None);
    EXPECT_EQ(w->lblReason->text(), "Failed: Unable to locate avcodec.dll");
}

TEST_F(QueueMarksTest, AProfileTheTableDoesNotHoldLeavesNoMark)
{
    auto w = openWindow();
    queue(*w, {"a.avi"});
    // A mark is planted first, so that None below shows that it was cleared and not just that none
    // was set.
    setQueueMark(w->lstFilename->item(0), QueueMark::Converted);
    // Index -1 leaves the combo box with no profile chosen. The click then leads to one prompt
    // instead of a run.
    w->Combo1->setCurrentIndex(-1);
    w->imgConvert_Click();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(markAt(*w, 0), QueueMark::None) << "nothing ran, so nothing is known";
    EXPECT_TRUE(w->lblFileCount->isHidden());
    EXPECT_TRUE(w->lblSummary->isHidden());
}
