// The batch driver: converting the queue entry after entry, Stop, failures,
// changes to the queue while a batch runs, errors and the status animation.
#include "MainWindowFixture.h"

#include "ui/main/OptionButton.h"
#include "ui/main/QueueList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cstdio>

namespace {

// Reads the WindowText role of the label's palette, which is the colour QLabel paints its text in,
// so the tests see the colour as the user would.
QColor statusColour(const frmMain& window)
{
    return window.Label9->palette().color(QPalette::WindowText);
}

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

} // namespace

using BatchTest = MainWindowTest;

// Starting moves the selection from row 2 back to row 0, and from there the selected row marks the
// entry being converted. Each round first waits until the tool has been called with the entry's
// file, then ticks until the selection moves on, so the order a, b, c is checked entry by entry.
TEST_F(BatchTest, BatchStartedWithTheThirdEntrySelectedConvertsAllThreeInOrder)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    w->lstFilename->setCurrentRow(2);

    w->imgConvert_Click();
    EXPECT_EQ(w->selectedPosition(), 0);
    EXPECT_TRUE(convertingLook(*w));
    ASSERT_TRUE(waitForToolWith("a.avi"));

    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    // This is still the result of a.avi. Row 1 is already under way and the window looks busy, but
    // the status has not been overwritten yet.
    EXPECT_EQ(w->Label9->text(), "Done");
    EXPECT_TRUE(convertingLook(*w));
    ASSERT_TRUE(waitForToolWith("b.avi"));

    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 2; }));
    ASSERT_TRUE(waitForToolWith("c.avi"));

    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Done");
    EXPECT_TRUE(idleLook(*w));
    // The selection stays on the last row when the batch ends. It is neither cleared nor sent back
    // to the row that was selected before the start.
    EXPECT_EQ(w->selectedPosition(), 2);
    EXPECT_EQ(w->lblPath->text(), inputFolder());
}

TEST_F(BatchTest, BatchRunsOnTheWindowsOwnTimer)
{
    auto w = openWindow();
    // Lets the timer's timeouts reach the window, so this batch advances without any tick from the
    // test, unlike the others here that use tickUntil.
    w->Timer1->blockSignals(false);
    queue(*w, {"a.avi", "b.avi"});
    w->imgConvert_Click();
    // Both conditions are needed: row 1 is selected as soon as b.avi starts, so the selection
    // alone would be satisfied before the batch is over.
    EXPECT_TRUE(waitFor([&] { return idleLook(*w) && w->selectedPosition() == 1; }, 60000));
    EXPECT_EQ(w->Label9->text(), "Done");
    EXPECT_TRUE(toolGot("b.avi"));
}

// The fake tool is told to sleep for 60000 ms, so an entry here ends because of Stop and not by
// finishing on its own. Each Stop comes after waitForToolWith, when the entry's tool is known to
// be running.
TEST_F(BatchTest, StopEndsTheCurrentEntryOnlyAndShowsStopped)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    w->imgConvert_Click();
    ASSERT_TRUE(waitForToolWith("a.avi"));

    w->imgStop_Click();
    // Stop works per entry: ending a.avi leads to row 1 and a new tool run, just as a normal
    // finish would. With three entries it takes three clicks to end the batch.
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    EXPECT_EQ(w->Label9->text(), "Stopped");
    EXPECT_TRUE(convertingLook(*w));
    ASSERT_TRUE(waitForToolWith("b.avi"));

    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 2; }));
    ASSERT_TRUE(waitForToolWith("c.avi"));

    // Stop during the last entry ends the batch.
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Stopped");
    EXPECT_TRUE(idleLook(*w));
    EXPECT_EQ(w->selectedPosition(), 2);
}

// The tool exits with code 3 for both entries. The first failure must not keep b.avi from being
// tried, and the failure of the last entry must still bring back the idle look with "Failed" left
// standing.
TEST_F(BatchTest, FailedEntryIsReportedInRedAndTheBatchGoesOn)
{
    ::setenv("FAKE_TOOL_EXIT", "3", 1);
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi"});
    w->imgConvert_Click();

    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    EXPECT_EQ(w->Label9->text(), "Failed");
    EXPECT_EQ(statusColour(*w), kRed);
    EXPECT_TRUE(convertingLook(*w));

    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Failed");
    EXPECT_TRUE(idleLook(*w));
    EXPECT_TRUE(toolGot("b.avi"));
}

// The next row is the selected row plus one. Removing a.avi leaves no selection, which is -1, so
// the next row is 0. That row now holds b.avi, so nothing is skipped or converted twice, and the
// batch ends on row 1 with c.avi.
TEST_F(BatchTest, RemovingTheEntryUnderConversionRestartsFromTheTop)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi", "c.avi"});
    w->imgConvert_Click();
    ASSERT_TRUE(waitForToolWith("a.avi"));

    w->imgRemove_Click();
    ASSERT_EQ(w->selectedPosition(), -1);
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 0; }));
    ASSERT_TRUE(waitForToolWith("b.avi"));
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->selectedPosition(), 1);
    EXPECT_TRUE(toolGot("c.avi"));
    EXPECT_TRUE(idleLook(*w));
}

// Clearing the queue does not stop the running tool. The entry finishes and reports "Done", and
// only then does the batch find no further row and end.
TEST_F(BatchTest, ClearAllFilesDuringAConversionEndsTheBatchAtItsComplete)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi"});
    w->imgConvert_Click();
    ASSERT_TRUE(waitForToolWith("a.avi"));

    w->mmuClearAllFiles->trigger();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Done");
    EXPECT_TRUE(idleLook(*w));
    EXPECT_EQ(w->lstFilename->count(), 0);
    EXPECT_TRUE(toolGot("a.avi"));
}

TEST_F(BatchTest, ClickOnALaterEntryContinuesAfterIt)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi", "c.avi", "d.avi"});
    w->imgConvert_Click();
    ASSERT_TRUE(waitForToolWith("a.avi"));

    w->lstFilename->setCurrentRow(2); // as a click would
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 3; }));
    ASSERT_TRUE(waitForToolWith("d.avi"));
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_TRUE(idleLook(*w));
    EXPECT_EQ(w->selectedPosition(), 3);
}

// With avcodec.dll gone the error arrives during the click itself, so the checks follow without a
// tick. Both disabled pictures are hidden, a state that belongs to the error case.
TEST_F(BatchTest, ErrorEventEndsTheBatchWithBothButtonsUsable)
{
    std::remove(folder.file("avcodec.dll").c_str());
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi"});
    // A step other than 0, so the 0 expected after the error can only come from a reset.
    w->AnimationStep = 2;

    w->imgConvert_Click();
    EXPECT_EQ(w->Label9->text(), "Unable to locate avcodec.dll");
    EXPECT_TRUE(w->imgConvertDisabled->isHidden());
    EXPECT_TRUE(w->imgStopDisabled->isHidden());
    EXPECT_EQ(w->AnimationStep, 0);
    EXPECT_FALSE(w->Timer1->isActive());
    // Gives queued events a chance to run, to show that none of them moves the batch on to b.avi
    // after the error.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->selectedPosition(), 0);

    // Convert works again once the tool is there.
    folder.installFakeTool();
    w->imgConvert_Click();
    EXPECT_TRUE(convertingLook(*w));
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_EQ(w->Label9->text(), "Done");
    EXPECT_EQ(w->selectedPosition(), 1);
}

// The phase shown is picked by AnimationStep and then moves it on: step 0 gives "Converting." in
// red and leaves 1, and step 3 gives the bare word in black and wraps to 0. The fifth row of the
// table checks that wrap.
TEST_F(BatchTest, ConvertingEventsAnimateTheStatusInFourPhases)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    auto w = openWindow();
    queue(*w, {"a.avi"});
    w->imgConvert_Click();
    ASSERT_TRUE(w->Timer1->isActive());

    const struct {
        const char* text;
        QColor colour;
        short stepAfter;
    } phases[] = {{"Converting.", kRed, 1},  {"Converting..", kBlack, 2}, {"Converting...", kRed, 3},
                  {"Converting", kBlack, 0}, {"Converting.", kRed, 1}};
    for (const auto& phase : phases) {
        // One tick while the tool sleeps brings one converting event, so each pass of the loop
        // sees exactly one phase.
        w->pollTimer().tick();
        EXPECT_EQ(w->Label9->text(), phase.text);
        EXPECT_EQ(statusColour(*w), phase.colour) << phase.text;
        EXPECT_EQ(w->AnimationStep, phase.stepAfter) << phase.text;
    }

    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    // The end of a run resets the step, whatever phase it stopped in, so the next run starts with
    // the first phase. The direct call below shows that without starting a tool.
    EXPECT_EQ(w->AnimationStep, 0);
    w->AVC1_Converting();
    EXPECT_EQ(w->Label9->text(), "Converting.");
    EXPECT_EQ(statusColour(*w), kRed);

    // Outside its four phases the animation stands still.
    w->AnimationStep = 7;
    w->AVC1_Converting();
    EXPECT_EQ(w->Label9->text(), "Converting.");
    // The text alone would prove little, as step 0 gives the same words. A step still at 7 shows
    // that no phase was taken.
    EXPECT_EQ(w->AnimationStep, 7);
}

// imgConvertSmall_Click looks at the queue before it starts anything: the empty queue gives one
// message, and the look, the timer and the status text stay untouched. imgConvert_Click behaves
// differently, as the last test shows.
TEST_F(BatchTest, ConvertFilesOnAnEmptyQueueOnlyShowsAMessage)
{
    auto w = openWindow();
    w->imgConvertSmall_Click();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "No files have been added");
    EXPECT_EQ(prompts[0].caption, "Norvale Video Converter");
    EXPECT_EQ(prompts[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(prompts[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(idleLook(*w));
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->Label9->text(), "--.--");
}

TEST_F(BatchTest, ConvertFilesDuringAConversionDoesNothing)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi"});
    w->imgConvertSmall_Click();
    ASSERT_TRUE(waitForToolWith("a.avi"));
    // Moves the selection off the running entry, so a second start would show: it would put the
    // selection back on row 0.
    w->lstFilename->setCurrentRow(1);

    w->imgConvertSmall_Click();
    EXPECT_EQ(w->selectedPosition(), 1);
    EXPECT_TRUE(prompts.empty());

    // The one running tool ends the batch: entry 1 was the selected one.
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_TRUE(idleLook(*w));
    EXPECT_TRUE(toolGot("a.avi"));
}

// Index -1 leaves Combo1 with no profile chosen. The click must end with one warning and the idle
// look, with no timer left running for a conversion that never began.
TEST_F(BatchTest, ProfileTheTableDoesNotHoldReturnsToTheIdleLook)
{
    auto w = openWindow();
    queue(*w, {"a.avi"});
    w->Combo1->setCurrentIndex(-1);

    w->imgConvert_Click();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].caption, "Not Supported");
    EXPECT_EQ(prompts[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(idleLook(*w));
    EXPECT_FALSE(w->Timer1->isActive());
}

// The settings are read when an entry starts, not once for the whole batch. The last tool argument
// is the output path, and its name is the full input name plus the chosen extension: a.avi with
// .mp4 becomes a.avi.mp4.
TEST_F(BatchTest, EachEntryIsConvertedWithTheSettingsCurrentWhenItStarts)
{
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi"});
    w->Combo1->setCurrentText("Custom Format");
    w->Combo2->setEditText("h264");
    w->Combo3->setEditText("777");
    w->Combo7->setEditText("25");
    w->Combo8->setEditText("640x480");
    w->Combo9->setEditText(".mp4");
    w->Combo4->setEditText("mp3");
    w->Combo5->setEditText("192");
    w->Combo6->setEditText("48000");
    w->Option1->setChecked(true);

    w->imgConvert_Click();
    ASSERT_TRUE(waitForToolWith("a.avi"));
    // Read only after the tool is known to have been called with a.avi. The list is fetched again
    // for b.avi below, because it describes one run.
    QStringList args = toolArguments();
    EXPECT_EQ(optionValue(args, "-i"), inputPath("a.avi"));
    EXPECT_EQ(optionValue(args, "-vcodec"), "h264");
    EXPECT_EQ(optionValue(args, "-b"), "777");
    EXPECT_EQ(optionValue(args, "-r"), "25");
    EXPECT_EQ(optionValue(args, "-s"), "640x480");
    EXPECT_EQ(optionValue(args, "-acodec"), "mp3");
    EXPECT_EQ(optionValue(args, "-ab"), "192");
    EXPECT_EQ(optionValue(args, "-ar"), "48000");
    EXPECT_EQ(optionValue(args, "-ac"), "1");
    EXPECT_EQ(args.last(), w->txtOutput->text() + QLatin1Char(platform::kPathSeparator) + "a.avi.mp4");

    // Changed while entry 0 runs: entry 1 takes the new values.
    w->Combo3->setEditText("888");
    w->Combo9->setEditText(".mkv");
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    ASSERT_TRUE(waitForToolWith("b.avi"));
    args = toolArguments();
    EXPECT_EQ(optionValue(args, "-b"), "888");
    EXPECT_EQ(args.last(), w->txtOutput->text() + QLatin1Char(platform::kPathSeparator) + "b.avi.mkv");
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
}

// Unlike imgConvertSmall_Click, this click does not check for an empty queue. The window takes the
// converting look with nothing selected, and the following ticks bring it back to idle with "Done"
// and no message.
TEST_F(BatchTest, ToolbarConvertOnAnEmptyQueueEndsAtTheConvertersAnswer)
{
    auto w = openWindow();
    w->imgConvert_Click();
    EXPECT_TRUE(convertingLook(*w));
    EXPECT_EQ(w->selectedPosition(), -1);
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_TRUE(idleLook(*w));
    EXPECT_EQ(w->Label9->text(), "Done");
    EXPECT_TRUE(prompts.empty());
}
