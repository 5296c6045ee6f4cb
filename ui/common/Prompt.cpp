/*
 * Wraps a blocking QMessageBox in a callable that returns its answer.
 */
#include "Prompt.h"

#include <QPointer>

Prompt messageBoxPrompt(QWidget* parent)
{
    // Reads null once the parent is destroyed; a later call then opens a parentless box.
    QPointer<QWidget> owner(parent);
    return [owner](const QString& text, const QString& caption, QMessageBox::Icon icon,
                   QMessageBox::StandardButtons buttons) {
        QMessageBox box(icon, caption, text, buttons, owner.data());
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
}
