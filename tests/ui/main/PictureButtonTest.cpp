// Picture buttons answer a single left click, once, and nothing else.
#include "ui/main/PictureButton.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void send(PictureButton& button, QEvent::Type type, Qt::MouseButton which, QPointF at = QPointF(10, 10))
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(which);
    QMouseEvent event(type, at, button.mapToGlobal(at), which, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &event);
}

} // namespace

TEST(PictureButton, ClicksCountOnlyAsSingleLeftClicksInside)
{
    PictureButton button;
    button.resize(67, 63);
    QSignalSpy clicks(&button, &PictureButton::clicked);

    send(button, QEvent::MouseButtonPress, Qt::LeftButton);
    send(button, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    // A double click is one click.
    send(button, QEvent::MouseButtonPress, Qt::LeftButton);
    send(button, QEvent::MouseButtonRelease, Qt::LeftButton);
    send(button, QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(button, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);

    send(button, QEvent::MouseButtonPress, Qt::RightButton);
    send(button, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 2);

    // Released outside: no click.
    send(button, QEvent::MouseButtonPress, Qt::LeftButton);
    send(button, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(200, 10));
    EXPECT_EQ(clicks.count(), 2);

    // Tab reaches it; a click does not take the focus.
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
}

// From the keyboard: Space and Enter press it, once per press; while a cover
// lies over it or it is disabled, nothing does, and Tab passes it by.
TEST(PictureButton, SpaceAndEnterPressItUnlessCoveredOrDisabled)
{
    QWidget parent;
    auto* button = new PictureButton(&parent);
    auto* cover = new QLabel(&parent);
    button->setCover(cover);
    cover->hide();
    QSignalSpy clicks(button, &PictureButton::clicked);

    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    EXPECT_EQ(clicks.count(), 3);
    QTest::keyClick(button, Qt::Key_A);
    QTest::keyClick(button, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 3);

    cover->show();
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(button->pressable());
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3);

    cover->hide();
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    button->setEnabled(false);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3);
}
