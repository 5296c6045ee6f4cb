#pragma once

#include <QRadioButton>

// An option button of a hand-made group: a click only ever selects it, code
// may deselect it, so a group can end with none selected. Qt's auto-exclusive
// buttons never allow that.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& text, QWidget* parent = nullptr);

    // Selecting one button of the pair deselects the other.
    static void makeGroup(OptionButton* a, OptionButton* b);

protected:
    void nextCheckState() override;
};
