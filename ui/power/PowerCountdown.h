#pragma once

#include "CountdownClock.h"
#include "PowerAction.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class SystemPower;

// After a batch, before the computer sleeps or shuts down: counts down the
// seconds with a Cancel button, then asks the system. Not modal: the window
// stays usable, and nothing waits for it.
class PowerCountdown : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSeconds = 60;

    PowerCountdown(PowerAction action, SystemPower& power, std::unique_ptr<CountdownClock> clock,
                   QWidget* parent = nullptr);
    ~PowerCountdown() override;

    // Starts counting and shows the dialog.
    void start();
    int secondsLeft() const { return m_left; }
    QLabel* message() const { return m_message; }
    QPushButton* cancelButton() const { return m_cancel; }

    // "The computer will sleep in 60 seconds."
    static QString messageText(PowerAction action, int seconds);

public slots:
    // Cancel, Escape and the close box: the countdown ends, nothing is asked.
    void reject() override;

signals:
    // Cancelled: nothing is asked of the system.
    void cancelled();
    // The time ran out and the system was asked; requested: whether the
    // request could be made.
    void requested(bool requested);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text again, in the language of the moment.
    void retranslateUi();
    void oneSecond();

    PowerAction m_action;
    SystemPower& m_power;
    std::unique_ptr<CountdownClock> m_clock;
    int m_left = kSeconds;
    bool m_over = false;
    QLabel* m_message = nullptr;
    QPushButton* m_cancel = nullptr;
};
