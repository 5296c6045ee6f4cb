/*
 * Counts down in a dialog, then passes the chosen action to SystemPower. Each clock tick runs
 * oneSecond(), which lowers m_left and rewrites the label; at zero it makes the request, emits its
 * result and closes. reject() ends the countdown early instead. Both share m_over, so only the
 * first of them to finish decides the outcome.
 */
#include "PowerCountdown.h"

#include "SystemPower.h"
#include "ui/common/Prompt.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PowerCountdown::PowerCountdown(PowerAction action, SystemPower& power, std::unique_ptr<CountdownClock> clock,
                               QWidget* parent)
    : QDialog(parent)
    , m_action(action)
    , m_power(power)
    , m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("frmPowerCountdown"));
    setWindowTitle(kApplicationTitle);
    setModal(false);
    // Room for the whole title.
    setMinimumWidth(360);

    auto* layout = new QVBoxLayout(this);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblCountdown"));
    layout->addWidget(m_message);
    auto* buttons = new QDialogButtonBox(this);
    // The text stays empty until retranslateUi() fills it, which needs both the label and this
    // button to exist.
    m_cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslateUi();
}

void PowerCountdown::retranslateUi()
{
    m_message->setText(messageText(m_action, m_left));
    m_cancel->setText(tr("Cancel"));
}

PowerCountdown::~PowerCountdown()
{
    // The tick captures this, so it must not outlive the dialog. The clock may already be stopped
    // here, so stop() has to bear a second call.
    m_clock->stop();
}

void PowerCountdown::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

QString PowerCountdown::messageText(PowerAction action, int seconds)
{
    // The last second has a sentence of its own: English has no plural
    // forms without a translation, and the others' forms come from theirs.
    if (action == PowerAction::ShutDown)
        return seconds == 1 ? tr("The computer will shut down in 1 second.")
                            : tr("The computer will shut down in %n seconds.", nullptr, seconds);
    return seconds == 1 ? tr("The computer will sleep in 1 second.")
                        : tr("The computer will sleep in %n seconds.", nullptr, seconds);
}

void PowerCountdown::start()
{
    // Neither m_left nor m_over is reset, so one dialog serves one countdown.
    m_clock->start([this] { oneSecond(); });
    show();
}

void PowerCountdown::oneSecond()
{
    if (m_over)
        return;
    // The first tick turns 60 into 59; the sixtieth reaches 0 and goes on to the request.
    m_left = std::max(0, m_left - 1);
    m_message->setText(messageText(m_action, m_left));
    if (m_left > 0)
        return;
    // Set before the request and the signal, so a reject() from here on cannot also report a
    // cancellation.
    m_over = true;
    m_clock->stop();
    const bool made = m_power.request(m_action);
    emit requested(made);
    accept();
}

void PowerCountdown::reject()
{
    // Once the countdown is over, this only closes the dialog.
    if (!m_over) {
        m_over = true;
        m_clock->stop();
        emit cancelled();
    }
    QDialog::reject();
}
