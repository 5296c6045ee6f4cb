// No text is cut in any language: every window (the main window at its
// size with its menus, Add File, About, the splash, the log window, the
// countdown) in every language, and in a stand-in a third longer than
// English for the files not translated yet. A label, button or panel title
// wider than its place fails, named by language, window, widget and text.
#include "MainWindowFixture.h"

#include "languages/Languages.h"
#include "support/PseudoTranslator.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmAddFile.h"
#include "ui/dialogs/frmLog.h"
#include "ui/dialogs/frmSplash.h"
#include "ui/power/PowerCountdown.h"
#include "ui/power/SystemPower.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The order matters: && is parked as \x01 before single & signs are removed, then put back as one
// &. "Save && &Exit" becomes "Save \x01 &Exit", then "Save \x01 Exit", then "Save & Exit".
QString shown(QString text)
{
    // A mnemonic's & is not drawn; && is one &.
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Widgets without an object name are reported by their class, so a failure line still says what
// kind of widget to look for.
QString nameOf(const QObject* o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// What does not fit, one line each.
QStringList cutTexts(QWidget* window, const QString& windowName)
{
    QStringList cut;
    // Both numbers are pixels: heights for a label that wraps, widths for everything else.
    auto fail = [&](const QObject* widget, const QString& text, int need, int room) {
        cut << QStringLiteral("%1, %2: \"%3\" needs %4 px, has %5").arg(windowName, nameOf(widget), text).arg(need).arg(room);
    };
    // findChildren() goes down the whole tree but leaves out the window itself, so that is added
    // by hand.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // isVisibleTo() tells whether a widget would show once the window does. Widgets hidden at
        // this moment are not measured, so a text shown only in some state needs a further call in
        // that state.
        if (!w->isVisibleTo(window) && w != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // The selected file's folder is the user's own text, however long.
            if (label->objectName() == QLatin1String("lblPath"))
                continue;
            const QString text = label->text();
            // Rich text is skipped because its tags would be measured as if they were drawn.
            // mightBeRichText() also catches labels that leave the format to Qt.
            if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
                continue;
            const QRect room = label->contentsRect();
            // A wrapping label takes its width as given and grows downwards, so its height is what
            // can run out.
            if (label->wordWrap()) {
                const int need = label->heightForWidth(room.width());
                if (need > room.height())
                    fail(label, text, need, room.height());
            } else {
                // Line breaks in the text are kept, so the widest line decides: lines of 80 and
                // 120 px need 120.
                int need = 0;
                for (const QString& line : shown(text).split(QLatin1Char('\n')))
                    need = std::max(need, label->fontMetrics().horizontalAdvance(line));
                if (need > room.width())
                    fail(label, text, need, room.width());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            // A check box or an option button: the room its style leaves the text beside its mark.
            int room = button->contentsRect().width();
            QStyleOptionButton option;
            // initFrom() copies the state, rectangle and font but not the text, which is therefore
            // set separately. The style then works out the contents rectangle from this option;
            // other buttons keep their full contents width.
            option.initFrom(button);
            option.text = button->text();
            if (qobject_cast<QRadioButton*>(button))
                room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
            else if (qobject_cast<QCheckBox*>(button))
                room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
            const int need = button->fontMetrics().horizontalAdvance(shown(button->text()));
            if (need > room)
                fail(button, button->text(), need, room);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            const int need = box->fontMetrics().horizontalAdvance(shown(box->title()));
            if (!box->title().isEmpty() && need > box->contentsRect().width())
                fail(box, box->title(), need, box->contentsRect().width());
        }
    }
    // Menus: each item within the menu's own width, each menu in its bar.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        // The menu has not been popped up, so it must be polished and sized first; the item
        // rectangles read below follow from that size.
        menu->ensurePolished();
        menu->adjustSize();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || action->text().isEmpty())
                continue;
            const int need = menu->fontMetrics().horizontalAdvance(shown(action->text()));
            const int room = menu->actionGeometry(action).width();
            if (need > room)
                fail(menu, action->text(), need, room);
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QMenuBar* bar = main->menuBar();
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            // An item pushed past the end of the bar shows by its right edge, one wrapped onto a
            // further row by its bottom edge.
            if (place.right() > bar->width() || place.bottom() > bar->height())
                cut << QStringLiteral("%1, menu bar: \"%2\" lies outside the bar").arg(windowName, action->text());
        }
    }
    return cut;
}

class TextFitTest : public MainWindowTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        // "pseudo" is not one of the program's languages, so its translator is installed directly
        // instead of through Languages.
        if (GetParam() == QLatin1String("pseudo"))
            QCoreApplication::installTranslator(&m_pseudo);
        else
            Languages::apply(GetParam());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // Removing a translator that was not installed does nothing, so one TearDown serves both
        // ways of setting up. Translators act on the whole process, hence the return to English
        // for the tests that follow.
        QCoreApplication::removeTranslator(&m_pseudo);
        Languages::apply(Languages::kEnglish);
        QCoreApplication::processEvents();
    }

    // Qt keeps only a pointer to an installed translator and does not own it, so it is a member
    // that lives until TearDown has removed it.
    PseudoTranslator m_pseudo;
};

// The findings of all windows are gathered and checked once at the end, so one run lists every cut
// text of a language instead of stopping at the first window.
TEST_P(TextFitTest, EveryWindowsTextsFitTheirPlaces)
{
    QStringList cut;
    {
        auto w = openWindow();
        // Showing the window makes its layouts run, so the widgets have their real sizes when
        // measured.
        w->show();
        cut += cutTexts(w.get(), QStringLiteral("main window"));
        // Texts the window shows at run time, at their longest.
        w->mmuSaveBesideSource->trigger();
        queue(*w, {"a.avi"});
        w->lstFilename->setCurrentRow(0);
        // The mark is set by hand, without a batch, and after the row was selected. The click
        // handler is then called so that the panel takes up the new reason.
        setQueueMark(w->lstFilename->item(0), QueueMark::Failed,
                     QStringLiteral("the codec or the file type cannot be used with these settings"));
        w->lstFilename_Click();
        cut += cutTexts(w.get(), QStringLiteral("main window, beside each source, a failed entry"));
    }
    // The dialog needs a callback to hand its files to; nothing is added here, so an empty one
    // will do.
    frmAddFile addFile([](const QString&, const QString&) {});
    addFile.show();
    cut += cutTexts(&addFile, QStringLiteral("Add File"));
    frmAbout about;
    about.show();
    cut += cutTexts(&about, QStringLiteral("About"));
    frmSplash splash(nullptr);
    // Stopped so that no timeout acts on the splash while it is being measured.
    splash.Timer1->stop();
    splash.show();
    cut += cutTexts(&splash, QStringLiteral("splash"));
    frmLog log;
    // A record filled in by hand stands in for a finished run, so the log window has a reason to
    // show without any tool being started.
    RunRecord record;
    record.outcome = QueueMark::Failed;
    record.reason = QStringLiteral("the source has no sound");
    log.showRecord(QStringLiteral("clip.avi"), record);
    log.show();
    cut += cutTexts(&log, QStringLiteral("log window"));
    SystemPower power; // never asked: the countdown is not started
    // PowerAction::None is left out because no countdown follows it.
    for (const PowerAction action : {PowerAction::Sleep, PowerAction::ShutDown}) {
        PowerCountdown countdown(action, power, CountdownClock::everySecond());
        countdown.show();
        cut += cutTexts(&countdown, QStringLiteral("countdown"));
    }
    EXPECT_TRUE(cut.isEmpty()) << GetParam().toStdString() << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
}

// The codes come from Languages::all(), so a language added there is tested without a change here.
QStringList languageCodes()
{
    QStringList codes{QStringLiteral("pseudo")};
    for (const Language& language : Languages::all())
        codes << language.code;
    return codes;
}

// The code becomes the end of the test's name, which lets one language be picked with a filter.
// GoogleTest accepts only letters, digits and underscores there, and each name once.
INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(languageCodes()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
