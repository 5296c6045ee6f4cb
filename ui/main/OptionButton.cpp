/*
 * Replaces Qt's own exclusion with a pair of toggled connections, in which only a button turning
 * on acts on the other, so the deselection it causes goes no further.
 */
#include "OptionButton.h"

OptionButton::OptionButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
    setAutoExclusive(false);
}

void OptionButton::makeGroup(OptionButton* a, OptionButton* b)
{
    connect(a, &QAbstractButton::toggled, b, [b](bool on) {
        if (on)
            b->setChecked(false);
    });
    connect(b, &QAbstractButton::toggled, a, [a](bool on) {
        if (on)
            a->setChecked(false);
    });
}

// The inherited step would flip the state, so a click on a selected button would deselect it.
void OptionButton::nextCheckState()
{
    setChecked(true);
}
