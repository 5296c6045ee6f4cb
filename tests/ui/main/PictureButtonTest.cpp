// Picture buttons answer a single left click, once, and nothing else.
#include "ui/main/PictureButton.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>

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

    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}
