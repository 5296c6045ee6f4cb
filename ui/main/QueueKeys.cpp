/*
 * Sees the list's key presses before the list does and answers some by running a callback handed
 * in.
 */
#include "QueueKeys.h"

#include <QKeyEvent>
#include <QListWidget>

QueueKeys::QueueKeys(QListWidget* list, std::function<void()> remove, std::function<void()> showLog)
    : QObject(list)
    , m_list(list)
    , m_remove(std::move(remove))
    , m_showLog(std::move(showLog))
{
    list->installEventFilter(this);
}

bool QueueKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the keypad carries KeypadModifier, so that flag is let through; with Shift or Ctrl
    // held the list gets the key.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Delete:
        m_remove();
        // True ends the event here, so the list never handles it.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_showLog();
        return true;
    default:
        return false;
    }
}
