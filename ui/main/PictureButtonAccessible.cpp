/*
 * Supplies the accessible interface for PictureButton through a factory registered with
 * QAccessible. State, actions and presses all go back to the button's pressable() and press(), so
 * assistive tools follow the same rule as the keyboard.
 */
#include "PictureButtonAccessible.h"

#include "PictureButton.h"

#include <QAccessibleWidget>

namespace {

class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    PictureButton* button() const { return static_cast<PictureButton*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The base class knows only the widget's own enabled state, not a cover laid over it.
        if (!button()->pressable()) {
            s.disabled = true;
            s.focusable = false;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        return button()->pressable() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString& actionName) override
    {
        // press() checks pressable() again, so an action asked for after a cover came up does
        // nothing.
        if (actionName == pressAction())
            button()->press();
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        return actionName == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }
};

QAccessibleInterface* pictureButtonFactory(const QString& className, QObject* object)
{
    // Qt asks with the class name of the object and then of its base classes, so a subclass is
    // served too; null tells it to look further.
    if (className == QLatin1String("PictureButton") && object && object->isWidgetType())
        return new PictureButtonAccessible(static_cast<PictureButton*>(object));
    return nullptr;
}

} // namespace

void installPictureButtonAccessible()
{
    // A static local is initialised once, so the factory is not registered again with each new
    // button.
    static const bool installed = [] {
        QAccessible::installFactory(pictureButtonFactory);
        return true;
    }();
    (void)installed;
}
