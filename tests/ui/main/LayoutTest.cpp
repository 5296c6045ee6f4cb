// The main window's frame and the places of its controls, and which picture
// takes a click where pictures lie on top of each other.
#include "MainWindowFixture.h"

#include "ui/main/PictureButton.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// One control: its name and its place in the client area, in twips. Controls
// inside a panel are given at the panel's place plus their own.
struct Placement {
    const char* name;
    int left, top, width, height;
};

// A sample from every region of the window.
const Placement kPlacements[] = {
    // Toolbar band.
    {"Image1", 120, 120, 900, 1140},
    {"Image2", 600, 120, 8925, 1140},
    {"Image4", 9240, 120, 450, 1140},
    {"Image10", 4710, 120, 330, 1140},
    {"imgAdd", 240, 240, 1005, 945},
    {"imgConvert", 2610, 240, 1005, 945},
    {"imgConvertDisabled", 2610, 240, 1005, 945},
    {"imgStop", 3720, 240, 1005, 945},
    {"imgStopDisabled", 3720, 240, 1005, 945},
    {"imgDown", 6120, 240, 1005, 945},
    {"imgExit", 8520, 240, 1005, 945},
    // Queue.
    {"lstFilename", 120, 1320, 9570, 2190},
    {"lstPath", 1440, 1920, 8175, 1320},
    // "Conversion Settings" panel at 120, 3600.
    {"Frame3", 120, 3600, 5970, 2415},
    {"Image5", 120 + 0, 3600 + 0, 5955, 285},
    {"Label11", 120 + 75, 3600 + 30, 1455, 255},
    {"Combo1", 120 + 120, 3600 + 600, 5700, 330},
    {"txtOutput", 120 + 120, 3600 + 1320, 5655, 315},
    {"imgOpenLocation", 120 + 120, 3600 + 1755, 1365, 540},
    {"imgBrowse", 120 + 1560, 3600 + 1755, 1365, 540},
    {"imgConvertSmall", 120 + 4410, 3600 + 1755, 1365, 540},
    // "Video" panel at 120, 6120.
    {"Frame1", 120, 6120, 2970, 2415},
    {"Image6", 120 - 1680, 6120 + 0, 4635, 285},
    {"Label3", 120 + 75, 6120 + 30, 1455, 255},
    {"Combo2", 120 + 1080, 6120 + 480, 1695, 330},
    {"Label18", 120 + 120, 6120 + 1920, 855, 255},
    {"Combo9", 120 + 1080, 6120 + 1920, 1695, 330},
    // "Audio" panel at 3150, 6120.
    {"Frame2", 3150, 6120, 2970, 2415},
    {"Image7", 3150 - 75, 6120 + 0, 3030, 285},
    {"Label7", 3150 + 60, 6120 + 30, 615, 255},
    {"Combo6", 3150 + 1080, 6120 + 1200, 1695, 330},
    {"Label16", 3150 + 120, 6120 + 1665, 855, 255},
    {"Option2", 3150 + 2040, 6120 + 1680, 855, 210},
    // "Statistics" panel at 6240, 3600.
    {"Frame4", 6240, 3600, 3450, 4935},
    {"Image13", 6240 - 600, 3600 + 15, 4035, 285},
    {"Label15", 6240 + 45, 3600 + 30, 1455, 255},
    {"lblPath", 6240 + 960, 3600 + 480, 2295, 375},
    {"Label22", 6240 + 120, 3600 + 1560, 615, 255},
    {"Label9", 6240 + 960, 3600 + 1440, 2055, 855},
};

QRect inPixels(const Placement& p)
{
    return QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15);
}

} // namespace

using LayoutTest = MainWindowTest;

TEST_F(LayoutTest, WindowAndControlsSitAtTheirPlaces)
{
    auto w = openWindow();
    w->show();
    QWidget* client = w->centralWidget();
    ASSERT_NE(client, nullptr);

    EXPECT_EQ(w->windowTitle(), "Norvale Video Converter");
    EXPECT_EQ(client->size(), QSize(653, 577));
    // Fixed size, below the menu bar; minimize but no maximize.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(client->y(), w->menuBar()->height());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);

    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        auto* control = w->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr);
        const QRect actual(control->mapTo(client, QPoint(0, 0)), control->size());
        EXPECT_EQ(actual, inPixels(p));
    }
}

TEST_F(LayoutTest, DisabledLooksTakeTheClicksOnTheirButtons)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    auto w = openWindow();
    queue(*w, {"a.avi", "b.avi"});
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QWidget* client = w->centralWidget();

    const QPoint stopCentre = w->imgStop->geometry().center();
    const QPoint convertCentre = w->imgConvert->geometry().center();
    // A real click on the window: the toolkit finds the topmost picture there.
    auto clickAt = [&](const QPoint& inClient) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, client->mapTo(w.get(), inClient));
    };

    EXPECT_EQ(client->childAt(stopCentre), w->imgStopDisabled);
    EXPECT_EQ(client->childAt(convertCentre), w->imgConvert);
    EXPECT_EQ(client->childAt(w->Label11->mapTo(client, w->Label11->rect().center())), w->Label11);

    QSignalSpy stopClicks(w->imgStop, &PictureButton::clicked);
    QSignalSpy convertClicks(w->imgConvert, &PictureButton::clicked);

    clickAt(stopCentre);
    EXPECT_EQ(stopClicks.count(), 0);
    EXPECT_TRUE(idleLook(*w));
    EXPECT_EQ(w->selectedPosition(), -1);

    clickAt(convertCentre);
    EXPECT_EQ(convertClicks.count(), 1);
    EXPECT_TRUE(convertingLook(*w));
    ASSERT_TRUE(waitForToolWith("a.avi"));

    // Now Convert is covered and Stop is open.
    EXPECT_EQ(client->childAt(convertCentre), w->imgConvertDisabled);
    EXPECT_EQ(client->childAt(stopCentre), w->imgStop);
    clickAt(convertCentre);
    EXPECT_EQ(convertClicks.count(), 1);

    clickAt(stopCentre);
    EXPECT_EQ(stopClicks.count(), 1);
    ASSERT_TRUE(tickUntil(*w, [&] { return w->selectedPosition() == 1; }));
    EXPECT_EQ(w->Label9->text(), "Stopped");
    ASSERT_TRUE(waitForToolWith("b.avi"));
    clickAt(stopCentre);
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->Timer1->isActive(); }));
    EXPECT_TRUE(idleLook(*w));
}
