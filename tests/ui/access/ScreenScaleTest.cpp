// The windows on a scaled screen (each run of this suite has its own scale,
// set from outside): whole, nothing cut, pictures drawn for the screen's
// pixel ratio, and the main window on the screen.
#include "MainWindowFixture.h"
#include "WindowWalk.h"

#include "ui/common/Pictures.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmAddFile.h"
#include "ui/dialogs/frmLog.h"
#include "ui/dialogs/frmSplash.h"
#include "ui/main/PictureButton.h"
#include "ui/marks/QueueMarkIcons.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

QString plainText(QString text)
{
    // A mnemonic's ampersand takes no room.
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(
        QChar(1), QLatin1Char('&'));
}

// The controls that stick out of their window or parent, or whose text does
// not fit them.
QStringList faults(QWidget* window)
{
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QStringList found;
    for (QWidget* widget : visibleControls(window)) {
        const QString name = describe(widget);
        // Decorations may run under their panel's edge (the header strips do).
        if (!decoration(widget)) {
            const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
            if (!window->rect().contains(inWindow))
                found << name + QStringLiteral(" lies outside its window");
            if (widget->parentWidget() != window && !widget->parentWidget()->rect().contains(widget->geometry()))
                found << name + QStringLiteral(" lies outside its parent");
        }
        const QFontMetricsF metrics(widget->font());
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull() && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                if (label->heightForWidth(room.width()) > room.height())
                    found << name + QStringLiteral(" wraps to more lines than it holds");
            } else {
                const QString text = plainText(label->text());
                for (const QString& line : text.split(QLatin1Char('\n'))) {
                    if (metrics.horizontalAdvance(line) > room.width() + 0.5)
                        found << name + QStringLiteral(" cuts \"%1\"").arg(line);
                }
                if (metrics.height() * text.count(QLatin1Char('\n')) + metrics.ascent() > room.height() + 1)
                    found << name + QStringLiteral(" is too low for its text");
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
            // What the style needs around the text: the indicator of a check
            // or option box, the bevel and margins of a push button.
            qreal around = 0;
            QStyle* style = button->style();
            if (qobject_cast<QRadioButton*>(button))
                around = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
                    + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            else if (qobject_cast<QCheckBox*>(button))
                around = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
                    + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            else if (auto* push = qobject_cast<QPushButton*>(button)) {
                // The room the style leaves its label inside the bevel.
                QStyleOptionButton option;
                option.initFrom(push);
                option.text = push->text();
                around = push->width()
                    - style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
            }
            if (metrics.horizontalAdvance(plainText(button->text())) + around > button->width() + 0.5)
                found << name + QStringLiteral(" cuts \"%1\"").arg(button->text());
            if (metrics.height() > button->height() + 1)
                found << name + QStringLiteral(" is too low for its text");
        }
    }
    return found;
}

// The pictures that are not drawn for the window's pixel ratio: blurred
// when the screen scales them up.
QStringList blurredPictures(QWidget* window)
{
    QStringList found;
    const qreal ratio = window->devicePixelRatio();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QPixmap pixmap = label->pixmap();
        if (pixmap.isNull() || !label->isVisible())
            continue;
        if (pixmap.devicePixelRatio() + 0.01 < ratio)
            found << QStringLiteral("%1 at ratio %2").arg(describe(label)).arg(pixmap.devicePixelRatio());
    }
    return found;
}

} // namespace

using ScreenScale = MainWindowTest;

TEST_F(ScreenScale, EveryWindowShowsWholeWithNothingCut)
{
    auto w = openWindow();
    queue(*w, {"a.avi"});
    EXPECT_EQ(faults(w.get()), QStringList());

    frmAddFile add([](const QString&, const QString&) {}, w.get());
    EXPECT_EQ(faults(&add), QStringList());
    frmAbout about(w.get());
    EXPECT_EQ(faults(&about), QStringList());
    frmSplash splash(nullptr);
    splash.Timer1->stop();
    EXPECT_EQ(faults(&splash), QStringList());
    frmLog log(w.get());
    RunRecord record;
    record.outcome = QueueMark::Converted;
    log.showRecord(QStringLiteral("a.avi"), record);
    EXPECT_EQ(faults(&log), QStringList());
}

TEST_F(ScreenScale, PicturesAreDrawnForTheScreensPixelRatio)
{
    auto w = openWindow();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const qreal ratio = w->devicePixelRatio();
    RecordProperty("device_pixel_ratio", QString::number(ratio).toStdString());
    EXPECT_EQ(blurredPictures(w.get()), QStringList());
    frmAbout about(w.get());
    about.show();
    EXPECT_EQ(blurredPictures(&about), QStringList());
    frmSplash splash(nullptr);
    splash.Timer1->stop();
    splash.show();
    EXPECT_EQ(blurredPictures(&splash), QStringList());

    // The marks and the icon offer a picture with a pixel of their own for
    // each of the screen's.
    for (int mark = 0; mark <= int(kLastQueueMark); ++mark) {
        const QPixmap shown = queueMarkIcon(QueueMark(mark)).pixmap(QSize(16, 16), ratio);
        EXPECT_GE(shown.width(), qFloor(16 * ratio)) << mark;
    }
    EXPECT_GE(Pictures::programIcon().pixmap(QSize(32, 32), ratio).width(), qFloor(32 * ratio));

    // Sharp: a tile's picture differs from its own 1x drawing scaled up (it
    // has detail of its own between the 1x pixels).
    if (ratio >= 1.5) {
        const QImage sharp = w->imgAdd->pixmap().toImage();
        QImage coarse = sharp.scaled(67, 63, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0;
        for (int y = 0; y < sharp.height(); ++y) {
            for (int x = 0; x < sharp.width(); ++x)
                differing += sharp.pixel(x, y) != coarse.convertToFormat(sharp.format()).pixel(x, y);
        }
        EXPECT_GT(differing, sharp.width() * sharp.height() / 10);
    }
}

// On the screen the run describes (1366 x 768 at 100 %, 1920 x 1080 at 125
// and 150 %, 3840 x 2160 at 200 %), the main window with its title bar and
// borders fits above a taskbar.
TEST_F(ScreenScale, MainWindowFitsTheScreen)
{
    auto w = openWindow();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QScreen* screen = w->screen();
    const qreal ratio = screen->devicePixelRatio();
    // Windows 10 and 11 at 100 %: a 31-pixel caption, 8-pixel borders and a
    // 48-pixel taskbar; all grow with the scale.
    const int caption = 31, border = 8, taskbar = 48;
    const QSize frame = w->frameGeometry().size();
    const QSize needs(frame.width() + 2 * border, frame.height() + caption + border);
    const QRect available = screen->availableGeometry().adjusted(0, 0, 0, -taskbar);
    RecordProperty("screen", QStringLiteral("%1x%2 at %3").arg(screen->size().width() * ratio)
                                 .arg(screen->size().height() * ratio).arg(ratio).toStdString());
    RecordProperty("window", QStringLiteral("%1x%2").arg(needs.width()).arg(needs.height()).toStdString());
    EXPECT_LE(needs.width(), available.width());
    EXPECT_LE(needs.height(), available.height());
}
