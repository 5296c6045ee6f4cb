// What assistive tools read: every control of every window has a name, the
// drawn buttons are buttons, and each queue entry says how it went.
#include "MainWindowFixture.h"
#include "WindowWalk.h"
#include "support/PseudoTranslator.h"

#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmAddFile.h"
#include "ui/dialogs/frmLog.h"
#include "ui/dialogs/frmSplash.h"
#include "ui/main/PictureButton.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Names of the visible controls that have none (empty when all have one).
QStringList unnamed(QWidget* window)
{
    // Showing comes first, since the walk takes visible controls and a widget in an unshown window
    // is not visible.
    window->show();
    // EXPECT and not ASSERT, because a fatal assertion cannot return from a function with a
    // result.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QStringList missing;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    // The window itself needs a name as well. A missing interface counts as a missing name, and so
    // does a name made of blanks only.
    if (!top || top->text(QAccessible::Name).trimmed().isEmpty())
        missing << QStringLiteral("the window");
    for (QWidget* widget : visibleControls(window)) {
        if (decoration(widget))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            missing << describe(widget);
        // A menu bar speaks through its items.
        if (a && a->role() == QAccessible::MenuBar) {
            for (int i = 0; i < a->childCount(); ++i) {
                if (a->child(i)->text(QAccessible::Name).trimmed().isEmpty())
                    missing << QStringLiteral("menu bar item %1").arg(i);
            }
        }
    }
    // The caller compares this with an empty list, so a failure prints every nameless control at
    // once instead of stopping at the first.
    return missing;
}

} // namespace

using AccessibleNames = MainWindowTest;

TEST_F(AccessibleNames, EveryVisibleControlOfEveryWindowHasAName)
{
    auto w = openWindow();
    queue(*w, {"a.avi"});
    EXPECT_EQ(unnamed(w.get()), QStringList());

    // While a batch runs the other half of the toolbar shows.
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    w->lstFilename->setCurrentRow(0);
    QTest::keyClick(w->imgConvert, Qt::Key_Space);
    // Fatal on purpose: if no batch were running, the next check would look at the idle toolbar
    // again and prove nothing new.
    ASSERT_TRUE(convertingLook(*w));
    EXPECT_EQ(unnamed(w.get()), QStringList());
    QTest::keyClick(w->imgStop, Qt::Key_Space);
    // Stopping is not finished when the key press returns, so the batch is waited for before other
    // windows are opened.
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));

    // This and the other local dialogs are declared after w and so are destroyed before it. In the
    // reverse order a parent window would delete children that live on the stack.
    frmAddFile add([](const QString&, const QString&) {}, w.get());
    EXPECT_EQ(unnamed(&add), QStringList());
    frmAbout about(w.get());
    EXPECT_EQ(unnamed(&about), QStringList());
    frmSplash splash(nullptr);
    // Waiting for the window to be exposed runs the event loop, so a running timer could fire in
    // the middle of the check.
    splash.Timer1->stop();
    EXPECT_EQ(unnamed(&splash), QStringList());
    frmLog log(w.get());
    // A record with an outcome and one line, so the log window is checked with content in it.
    RunRecord record;
    record.outcome = QueueMark::Converted;
    record.log = QStringList{QStringLiteral("a line")};
    log.showRecord(QStringLiteral("a.avi"), record);
    EXPECT_EQ(unnamed(&log), QStringList());
}

// The drawn buttons are push buttons to assistive tools: pressed through the
// interface as by a click, unavailable while their grey look lies over them.
TEST_F(AccessibleNames, DrawnButtonsSpeakAsButtons)
{
    auto w = openWindow();
    // The buttons are asked one by one and not through visibleControls, so those hidden while no
    // batch runs are covered too.
    for (PictureButton* button : {w->imgAdd, w->imgRemove, w->imgConvert, w->imgStop, w->imgUp, w->imgDown,
                                  w->imgExit, w->imgOpenLocation, w->imgBrowse, w->imgConvertSmall}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        // Fatal, as the lines below use the pointer.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button) << button->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w->imgRemove)->text(QAccessible::Name), "Remove");

    // Stop lies under its grey look at first.
    QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(w->imgStop);
    // Unavailable has to show in two ways: the state says disabled, and no action is offered, so a
    // tool finds nothing to press.
    EXPECT_TRUE(stop->state().disabled);
    EXPECT_TRUE(stop->actionInterface()->actionNames().isEmpty());
    QAccessibleInterface* up = QAccessible::queryAccessibleInterface(w->imgUp);
    EXPECT_FALSE(up->state().disabled);

    queue(*w, {"a.avi", "b.avi"});
    // With b.avi in row 1 selected, Up has somewhere to go; from row 0 the move could not be seen.
    w->lstFilename->setCurrentRow(1);
    // The spy has to exist before the press, since it records only signals sent after it was made.
    QSignalSpy upClicks(w->imgUp, &PictureButton::clicked);
    up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Exactly one click: a press that was also passed on as a mouse click would count 2.
    EXPECT_EQ(upClicks.count(), 1);
    // The selection goes along with the moved entry, from row 1 to row 0.
    EXPECT_EQ(w->selectedPosition(), 0);
}

// Each entry says its name, its mark and the reason: what the mark and its
// tooltip show.
TEST_F(AccessibleNames, QueueEntriesSpeakTheirMarkAndReason)
{
    auto w = openWindow();
    queue(*w, {"clip.mp4", "b.avi", "c.avi", "d.avi", "e.avi", "f.avi", "g.avi"});
    QListWidget* list = w->lstFilename;
    // Rows 0 to 5 each get a different mark, some with a reason and some without; row 6 keeps
    // none, so it must speak its bare name.
    setQueueMark(list->item(0), QueueMark::Failed, QStringLiteral("the source has no sound"));
    setQueueMark(list->item(1), QueueMark::Converted);
    setQueueMark(list->item(2), QueueMark::ConvertedWithProblems,
                 QStringLiteral("the source ends at 0:05.72 of 0:10.00: it may be cut off"));
    setQueueMark(list->item(3), QueueMark::Skipped, QStringLiteral("d.avi.avi is already there"));
    setQueueMark(list->item(4), QueueMark::Stopped);
    setQueueMark(list->item(5), QueueMark::Running);
    list->item(5)->setData(QueueProgressRole, 40);

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(a, nullptr);
    // One child per entry, seven in all. The check is fatal because the lambda below uses
    // child(row) without testing it.
    ASSERT_EQ(a->childCount(), 7);
    // Asks the interface anew on each call, so row 5 can be read again after its data has changed.
    const auto spoken = [&](int row) { return a->child(row)->text(QAccessible::Name); };
    EXPECT_EQ(spoken(0), "clip.mp4, failed: the source has no sound");
    // The description holds the reason alone, without the file name and the mark.
    EXPECT_EQ(a->child(0)->text(QAccessible::Description), "the source has no sound");
    EXPECT_EQ(spoken(1), "b.avi, converted");
    EXPECT_EQ(spoken(2), "c.avi, converted with problems: the source ends at 0:05.72 of 0:10.00: it may be cut off");
    EXPECT_EQ(spoken(3), "d.avi, skipped: d.avi.avi is already there");
    EXPECT_EQ(spoken(4), "e.avi, stopped");
    EXPECT_EQ(spoken(5), "f.avi, running, 40 %");
    EXPECT_EQ(spoken(6), "g.avi");

    // The progress of 40 is still set here: paused takes its place in the spoken name.
    list->item(5)->setData(QueuePausedRole, true);
    EXPECT_EQ(spoken(5), "f.avi, paused");
    setQueueMark(list->item(5), QueueMark::Converted);
    // An empty QVariant clears the role, so neither progress nor pause is left on the finished
    // entry.
    list->item(5)->setData(QueueProgressRole, QVariant());
    list->item(5)->setData(QueuePausedRole, QVariant());
    EXPECT_EQ(spoken(5), "f.avi, converted");
}

// The reason is kept in English; it is said in the window's language, as its
// tooltip shows it.
TEST_F(AccessibleNames, AQueueEntrysReasonIsSaidInTheWindowsLanguage)
{
    auto w = openWindow();
    queue(*w, {"clip.mp4"});
    QListWidgetItem* item = w->lstFilename->item(0);
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    // Marked after the translator is installed, yet the reason is handed over in English.
    setQueueMark(item, QueueMark::Failed, QStringLiteral("the source has no sound"));

    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(w->lstFilename)->child(0);
    const QString reason = PseudoTranslator::lengthened(QStringLiteral("the source has no sound"));
    const QString name = entry->text(QAccessible::Name);
    const QString description = entry->text(QAccessible::Description);
    // Both texts are read before this line, while the translator still applies. It is removed
    // before the checks so that it does not reach later tests.
    QCoreApplication::removeTranslator(&pseudo);
    EXPECT_EQ(description, reason);
    // Only the reason is looked for, because the name also carries the file name and the mark,
    // whose translated wording is not fixed here.
    EXPECT_TRUE(name.contains(reason)) << name.toStdString();
}
