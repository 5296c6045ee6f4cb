// The "Statistics" panel below the status: the running file's progress and
// the batch's times only while a batch runs, its summary after it, and the
// selected entry's failure reason.
#include "MainWindowFixture.h"

#include <QProgressBar>

namespace {

// Qt draws a bar whose minimum and maximum are both 0 as a moving busy sign with no percentage, so
// this range means the panel has no figure yet.
bool busy(const QProgressBar* bar)
{
    return bar->minimum() == 0 && bar->maximum() == 0;
}

} // namespace

class StatisticsPanelTest : public MainWindowTest {
protected:
    // isHidden() reads the widget's own flag, so the answer does not depend on the window being on
    // screen; isVisible() is false for any child of a window that is not shown.
    static bool batchFiguresShown(const frmMain& w)
    {
        return !w.lblFileCount->isHidden() && !w.prgFile->isHidden() && !w.lblElapsed->isHidden()
            && !w.lblTimeLeft->isHidden();
    }
    // Not the negation of batchFiguresShown(): with only some of the four widgets hidden both
    // return false, so a half-switched panel fails either check.
    static bool batchFiguresHidden(const frmMain& w)
    {
        return w.lblFileCount->isHidden() && w.prgFile->isHidden() && w.lblElapsed->isHidden()
            && w.lblTimeLeft->isHidden();
    }
};

TEST_F(StatisticsPanelTest, FiguresShowWhileABatchRunsAndTheSummaryAfterIt)
{
    auto w = openWindow();
    EXPECT_TRUE(batchFiguresHidden(*w));
    EXPECT_TRUE(w->lblSummary->isHidden());
    EXPECT_TRUE(w->lblReason->isHidden());

    queue(*w, {"a.avi", "b.avi"});
    // The environment belongs to the whole process, so without the reset row 1 would inherit row
    // 0's progress text. Both tools sleep long enough that Stop, not their own end, finishes them.
    beforeEachEntry(*w, [this](int row) {
        resetFakeToolEnvironment();
        ::setenv("FAKE_TOOL_RECORD", recordFile().c_str(), 1);
        ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
        if (row == 0)
            ::setenv("FAKE_TOOL_TEXT", "progress 40\n", 1);
    });
    w->imgConvert_Click();
    EXPECT_TRUE(batchFiguresShown(*w));
    EXPECT_EQ(w->lblFileCount->text(), "File 1 of 2");
    EXPECT_TRUE(busy(w->prgFile)) << "no figure yet";
    EXPECT_EQ(w->lblTimeLeft->text(), "Time left: --");
    // Only the start is compared, so a slow machine passes: 0:07 fits as well as 0:00, but 0:10
    // does not.
    EXPECT_TRUE(w->lblElapsed->text().startsWith("Elapsed: 0:0"));

    // The figure comes from another process, so the test ticks until it arrives. It also turns the
    // bar's range from 0..0 into 0..100.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->prgFile->value() == 40; }));
    EXPECT_EQ(w->prgFile->maximum(), 100);
    EXPECT_NE(w->lblTimeLeft->text(), "Time left: --") << "40 % gives a pace";

    w->imgStop_Click();
    // Stop ends only the running entry: the batch moves on to row 1, and it takes a second Stop to
    // end it.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    ASSERT_TRUE(waitForToolWith("b.avi"));
    // One more tick, now that the second tool is known to run, brings the panel up to date before
    // it is read.
    w->pollTimer().tick();
    EXPECT_EQ(w->lblFileCount->text(), "File 2 of 2");
    EXPECT_TRUE(busy(w->prgFile)) << "this tool gives no figure";
    EXPECT_NE(w->lblTimeLeft->text(), "Time left: --") << "an ended file gives a pace";
    EXPECT_TRUE(w->lblSummary->isHidden());

    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_TRUE(batchFiguresHidden(*w));
    EXPECT_FALSE(w->lblSummary->isHidden());
    // A stopped entry counts as neither converted nor failed, hence 0, 0 and 2. The text is
    // compared up to the minutes because the seconds vary.
    EXPECT_TRUE(w->lblSummary->text().startsWith("Last batch: 0 converted, 0 failed, 2 stopped in 0:")) << w->lblSummary->text().toStdString();
    EXPECT_EQ(w->Label9->text(), "Stopped");

    // The next batch replaces the summary by its figures.
    resetFakeToolEnvironment();
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    w->imgConvert_Click();
    EXPECT_TRUE(w->lblSummary->isHidden());
    EXPECT_TRUE(batchFiguresShown(*w));
    w->imgStop_Click();
    // Waits for the second file, so that the next Stop meets it and not the first one again.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
}

TEST_F(StatisticsPanelTest, TheSummaryCountsEachOutcome)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi", "c.avi", "d.avi"});
    beforeEachEntry(*w, [this](int row) {
        resetFakeToolEnvironment();
        ::setenv("FAKE_TOOL_RECORD", recordFile().c_str(), 1);
        // Rows 1 and 2 fail while 0 and 3 succeed, which gives 2 converted and 2 failed; a failure
        // does not end the batch.
        if (row == 1 || row == 2)
            ::setenv("FAKE_TOOL_EXIT", "1", 1);
    });
    w->imgConvert_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_TRUE(w->lblSummary->text().startsWith("Last batch: 2 converted, 2 failed, 0 stopped in 0:"))
        << w->lblSummary->text().toStdString();
    EXPECT_EQ(w->Label9->text(), "Done") << "the last entry's word";
}

TEST_F(StatisticsPanelTest, TheSelectedFailuresReasonShowsUnderTheStatus)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    beforeEachEntry(*w, [this](int row) {
        resetFakeToolEnvironment();
        ::setenv("FAKE_TOOL_RECORD", recordFile().c_str(), 1);
        if (row == 0) {
            ::setenv("FAKE_TOOL_TEXT", "error: The output folder cannot be written\n", 1);
            ::setenv("FAKE_TOOL_EXIT", "1", 1);
        } else if (row == 2) {
            ::setenv("FAKE_TOOL_EXIT", "9", 1); // fails without a word
        }
    });
    w->imgConvert_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));

    // The batch ended on the failed last entry: its reason shows at once.
    ASSERT_EQ(w->selectedPosition(), 2);
    EXPECT_FALSE(w->lblReason->isHidden());
    // With no error text from the tool, the reason falls back to its exit code.
    EXPECT_EQ(w->lblReason->text(), "Failed: The conversion tool ended with code 9");
    // y + height - 1 is the status label's last pixel row: at y 100 and height 20 it is 119, so
    // the reason must start at 120 or lower.
    EXPECT_GT(w->lblReason->y(), w->Label9->y() + w->Label9->height() - 1) << "under the status";

    w->lstFilename->setCurrentRow(0); // as a click would
    // The tool's own "error: " prefix is dropped and "Failed: " put in its place.
    EXPECT_EQ(w->lblReason->text(), "Failed: The output folder cannot be written");
    EXPECT_FALSE(w->lblReason->isHidden());
    w->lstFilename->setCurrentRow(1);
    // Row 1 converted, so the label is hidden rather than left with the reason of the row before.
    EXPECT_TRUE(w->lblReason->isHidden());
}
