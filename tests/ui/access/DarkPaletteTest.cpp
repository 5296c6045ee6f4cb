// Under a dark palette (a dark desktop), every mark, text and drawn picture
// of the main window still reads: measured on the rendered window.
#include "MainWindowFixture.h"
#include "WindowWalk.h"

#include "ui/common/ReadableColour.h"
#include "ui/main/PictureButton.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include "support/DarkPalette.h"

#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

// The most frequent colour in a part of an image.
QColor commonest(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

double strongestContrast(const QImage& image, const QRect& area, const QColor& against)
{
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrastRatio(QColor::fromRgb(image.pixel(x, y)), against));
    }
    return strongest;
}

// The dark palette and the Fusion style for one test, as a dark desktop
// gives them; the test process's own look comes back afterwards.
class DarkDesktop {
public:
    DarkDesktop()
        : m_palette(QApplication::palette())
        , m_style(QApplication::style()->name())
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    ~DarkDesktop()
    {
        QApplication::setStyle(QStyleFactory::create(m_style));
        QApplication::setPalette(m_palette);
    }

private:
    QPalette m_palette;
    QString m_style;
};

} // namespace

using DarkPalette = MainWindowTest;

// Each kind of mark, on the queue's ground and on the selection: its outline
// stands out from the row in every direction, and its sign from its disc.
TEST_F(DarkPalette, MarksOfEveryKindReadOnTheirRows)
{
    DarkDesktop dark;
    auto w = openWindow();
    const QStringList names{"running.avi", "paused.avi", "converted.avi", "problems.avi",
                            "failed.avi", "stopped.avi", "skipped.avi", "failed-selected.avi"};
    queue(*w, names);
    QListWidget* list = w->lstFilename;
    const QueueMark marks[] = {QueueMark::Running, QueueMark::Running, QueueMark::Converted,
                               QueueMark::ConvertedWithProblems, QueueMark::Failed, QueueMark::Stopped,
                               QueueMark::Skipped, QueueMark::Failed};
    for (int row = 0; row < names.size(); ++row)
        setQueueMark(list->item(row), marks[row], QStringLiteral("a reason"));
    list->item(1)->setData(QueuePausedRole, true);
    list->setCurrentRow(names.size() - 1);
    list->resize(list->width(), 400); // every row in sight
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ASSERT_TRUE(waitFor([&] { return w->lstFilename->allRowsMeasured(); }));

    const QImage shot = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    for (int row = 0; row < names.size(); ++row) {
        SCOPED_TRACE(names.at(row).toStdString());
        const QRect rowRect = list->visualItemRect(list->item(row));
        const QRect pixels(qRound(rowRect.left() * ratio), qRound(rowRect.top() * ratio),
                           qRound(rowRect.width() * ratio), qRound(rowRect.height() * ratio));
        // The row's ground: at its right end, past the name.
        const QColor ground = QColor::fromRgb(shot.pixel(pixels.right() - 3, pixels.center().y()));
        // The mark: what differs from the ground in the row's first 24 pixels.
        QRect mark;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x < pixels.left() + int(24 * ratio); ++x) {
                if (contrastRatio(QColor::fromRgb(shot.pixel(x, y)), ground) > 1.2)
                    mark |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_GE(mark.width(), int(12 * ratio));
        ASSERT_GE(mark.height(), int(12 * ratio));
        const QPoint c = mark.center();
        const QRect towards[] = {QRect(mark.left(), c.y(), c.x() - mark.left(), 1),
                                 QRect(c.x(), c.y(), mark.right() - c.x() + 1, 1),
                                 QRect(c.x(), mark.top(), 1, c.y() - mark.top()),
                                 QRect(c.x(), c.y(), 1, mark.bottom() - c.y() + 1)};
        for (const QRect& ray : towards)
            EXPECT_GE(strongestContrast(shot, ray, ground), 3.0) << "edge toward " << ray.x() << "," << ray.y();
        // The disc: the commonest colour inside the mark's middle; its sign
        // must read on it.
        const QRect middle = mark.adjusted(mark.width() / 5, mark.height() / 5, -mark.width() / 5,
                                           -mark.height() / 5);
        const QColor disc = commonest(shot, middle);
        EXPECT_GE(strongestContrast(shot, middle, disc), 3.0) << "sign on " << disc.name().toStdString();
    }
}

// Every label's text, the status in both its animation colours among them,
// stands out from what lies behind it.
TEST_F(DarkPalette, TextsReadOnTheirGround)
{
    DarkDesktop dark;
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    auto w = openWindow();
    queue(*w, {"a.avi"});
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->lstFilename->setCurrentRow(0);
    QTest::keyClick(w->imgConvert, Qt::Key_Space);

    for (const char* status : {"Converting.", "Converting.."}) {
        SCOPED_TRACE(status);
        ASSERT_TRUE(tickUntil(*w, [&] { return w->Label9->text() == status; }));
        const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shot.devicePixelRatio();
        int labels = 0;
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            const QRect area(label->mapTo(w.get(), QPoint(0, 0)) * ratio, label->size() * ratio);
            const QRect inShot = area.intersected(shot.rect());
            const QColor ground = commonest(shot, inShot);
            // The guidelines' least contrast for text, less for large bold text.
            const QFont font = label->font();
            const double least = font.bold() && font.pointSizeF() >= 14 ? 3.0 : 4.5;
            // A little less: the edges of letters are blended with the ground.
            EXPECT_GE(strongestContrast(shot, inShot, ground), least - 0.3)
                << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" on "
                << ground.name().toStdString();
            ++labels;
        }
        EXPECT_GT(labels, 15);
    }
    QTest::keyClick(w->imgStop, Qt::Key_Space);
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
}
