#pragma once

#include <QAbstractSpinBox>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QMenuBar>
#include <QString>
#include <QWidget>

#include <vector>

// The controls a user meets in a window: its visible widgets, without the
// parts of a composite control (a combo box's line edit, a list's scroll
// bars and viewport), which speak and take focus as part of their control.
inline bool partOfAControl(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractScrollArea*>(up)
            || qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QMenuBar*>(up))
            return true;
    }
    return false;
}

inline std::vector<QWidget*> visibleControls(QWidget* window)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() == window && widget->isVisible() && !partOfAControl(widget, window))
            controls.push_back(widget);
    }
    return controls;
}

// A picture or frame that only decorates: no focus, nothing to read.
inline bool decoration(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    if (!a || widget->focusPolicy() != Qt::NoFocus)
        return false;
    switch (a->role()) {
    case QAccessible::Graphic:
    case QAccessible::Separator:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Border:
        return true;
    default:
        return false;
    }
}

inline QString describe(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return QStringLiteral("%1 (%2, role 0x%3)")
        .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()),
             QString::number(a ? int(a->role()) : -1, 16));
}
