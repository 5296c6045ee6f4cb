#include "PictureButton.h"

#include "PictureButtonAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

PictureButton::PictureButton(QWidget* parent)
    : QLabel(parent)
{
    installPictureButtonAccessible();
    // Tab only: a click never moves the focus away from where the user was.
    setFocusPolicy(Qt::TabFocus);
    setScaledContents(true);
}

void PictureButton::setCover(QWidget* cover)
{
    if (m_cover)
        m_cover->removeEventFilter(this);
    m_cover = cover;
    if (m_cover)
        m_cover->installEventFilter(this);
    followCover();
}

bool PictureButton::pressable() const
{
    return isEnabled() && !(m_cover && m_cover->isVisibleTo(m_cover->parentWidget()));
}

void PictureButton::press()
{
    if (pressable())
        emit clicked();
}

bool PictureButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cover && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        followCover();
    return QLabel::eventFilter(watched, event);
}

void PictureButton::followCover()
{
    const bool covered = m_cover && m_cover->isVisibleTo(m_cover->parentWidget());
    setFocusPolicy(covered ? Qt::NoFocus : Qt::TabFocus);
    // The window's focus, whether or not the window is active just now.
    const auto focusHere = [this] { return window() && window()->focusWidget() == this; };
    if (covered && focusHere()) {
        // Once the window has shown its new look (a cover comes and another
        // goes in one step), the focus goes on to the next control.
        QTimer::singleShot(0, this, [this, focusHere] {
            if (!focusHere() || pressable())
                return;
            for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
                if (next->window() == window() && next->isVisible() && next->isEnabled()
                    && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()) {
                    next->setFocus(Qt::TabFocusReason);
                    return;
                }
            }
        });
    }
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.disabled = true;
        changed.focusable = true;
        QAccessibleStateChangeEvent stateChange(this, changed);
        QAccessible::updateAccessibility(&stateChange);
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is not a click of its own.
    m_pressed = false;
    event->accept();
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            press();
        return;
    }
    QLabel::keyPressEvent(event);
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Drawn on a dark band or a light button alike: a ring in the palette's
    // highlight with a white dotted one inside reads on both.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(3, 3, -4, -4));
}
