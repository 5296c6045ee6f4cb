/*
 * Checks that the splash window calls its hand-over once while still visible and then closes, and
 * that it is a frameless picture centred on the primary screen. The first test lets the timer run,
 * the second stops it to look at the window at rest.
 */
#include "ui/dialogs/frmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(SplashTest, HandsOverToTheMainWindowOnceAndCloses)
{
    int handOvers = 0;
    bool visibleDuringHandOver = false;
    // The callback needs the window it is itself passed to, so it goes through this pointer, set
    // before any event can run the timer.
    frmSplash* splash = nullptr;
    frmSplash window([&] {
        ++handOvers;
        visibleDuringHandOver = splash->isVisible();
    });
    splash = &window;
    window.show();
    EXPECT_EQ(window.Timer1->interval(), 500);
    EXPECT_TRUE(window.Timer1->isActive());

    ASSERT_TRUE(QTest::qWaitFor([&] { return handOvers > 0; }, 10000));
    EXPECT_TRUE(visibleDuringHandOver); // stays up while the main window loads
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Timer1->isActive());

    window.Timer1_Timer(); // a late tick hands over nothing more
    QTest::qWait(50);
    EXPECT_EQ(handOvers, 1);
}

TEST(SplashTest, IsABorderlessPictureInTheMiddleOfTheScreen)
{
    frmSplash window([] {});
    window.Timer1->stop();
    window.show();
    EXPECT_EQ(window.size(), QSize(424, 222));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(window.Label1->geometry(), QRect(4, 194, 289, 25));
    EXPECT_FALSE(window.Label1->text().isEmpty());
}

} // namespace
