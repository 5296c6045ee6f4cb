// Around a batch: the computer kept awake while it runs, the desktop told
// when it ends, and sleep or shut down after it when the user chose so.
#include "frmMain.h"

#include "batch/BatchDriver.h"
#include "ui/power/DoneNotifier.h"
#include "ui/power/KeepAwake.h"
#include "ui/power/PowerCountdown.h"
#include "ui/power/SystemPower.h"

#include <QActionGroup>
#include <QMenu>

namespace {

// Keeps the computer awake for the length of a batch and acts on its end: a desktop notice, then a
// countdown to sleep or shut down. The driver's signals hold and release the wakefulness and
// record how the latest run ended. The window's own batchEnded, sent once the figures are final,
// leads to batchEndedForPower, which reads that record, the batch's figures and the menu choice.
// The menus must exist before their texts or settings are set, and connectPower needs the driver
// and comes before anything that uses the objects it makes.
const struct {
    const char* name;
    const char* caption;
    PowerAction action;
} kWhenDoneChoices[] = {
    {"mmuWhenDoneNothing", QT_TRANSLATE_NOOP("frmMain", "Do &Nothing"), PowerAction::None},
    {"mmuWhenDoneSleep", QT_TRANSLATE_NOOP("frmMain", "&Sleep"), PowerAction::Sleep},
    {"mmuWhenDoneShutDown", QT_TRANSLATE_NOOP("frmMain", "Shut &Down"), PowerAction::ShutDown},
};

} // namespace

void frmMain::createPowerMenus()
{
    mmuNotifyWhenDone = mmuTools->addAction(QString());
    mmuNotifyWhenDone->setObjectName(QStringLiteral("mmuNotifyWhenDone"));
    mmuNotifyWhenDone->setCheckable(true);
    mmuNotifyWhenDone->setChecked(true);

    mmuWhenDone = mmuTools->addMenu(QString());
    mmuWhenDone->setObjectName(QStringLiteral("mmuWhenDone"));
    // The group is exclusive, as a QActionGroup is by default: checking one choice unchecks the
    // one before.
    mmuWhenDoneChoices = new QActionGroup(mmuWhenDone);
    for (const auto& choice : kWhenDoneChoices) {
        QAction* item = mmuWhenDone->addAction(QString());
        item->setObjectName(QString::fromLatin1(choice.name));
        item->setCheckable(true);
        item->setData(int(choice.action));
        mmuWhenDoneChoices->addAction(item);
    }
    // The stored settings do not include this choice, so a new window starts at Do Nothing.
    setWhenDone(PowerAction::None);
}

void frmMain::retranslatePowerMenus()
{
    mmuNotifyWhenDone->setText(tr("&Notify When Done"));
    mmuWhenDone->setTitle(tr("&When Done"));
    const QList<QAction*> items = mmuWhenDoneChoices->actions();
    // Captions are matched to items by position, so the items must be added in the table's order.
    for (qsizetype i = 0; i < items.size() && i < qsizetype(std::size(kWhenDoneChoices)); ++i)
        items[i]->setText(tr(kWhenDoneChoices[i].caption));
}

void frmMain::connectPower()
{
    m_keepAwake = std::make_unique<KeepAwake>();
    m_doneNotifier = std::make_unique<DoneNotifier>(this);
    m_systemPower = std::make_unique<SystemPower>();
    m_makeCountdownClock = &CountdownClock::everySecond;

    BatchDriver* driver = m_driver.get();
    connect(driver, &BatchDriver::batchStarting, this, [this] {
        // Someone is at the computer: a countdown still showing is cancelled.
        if (m_countdown)
            m_countdown->reject();
        // Without this, a stop in the last batch would still keep sleep or shut down from
        // following this one.
        m_lastEndedMark = QueueMark::None;
        m_keepAwake->hold();
    });
    connect(driver, &BatchDriver::entryEnded, this,
            [this](const QPersistentModelIndex&, QueueMark mark) { m_lastEndedMark = mark; });
    connect(driver, &BatchDriver::errorRaised, this, [this] { m_lastEndedMark = QueueMark::Failed; });
    connect(driver, &BatchDriver::batchEnded, this, [this] { m_keepAwake->release(); });
    connect(this, &frmMain::batchEnded, this, &frmMain::batchEndedForPower);
}

void frmMain::batchEndedForPower()
{
    if (m_batch.ended() == 0)
        return; // nothing was converted, nor tried to the end
    if (notifyWhenDone())
        m_doneNotifier->notify(kApplicationTitle, m_batch.summary());
    // A batch whose last run the user stopped is not followed by sleep or shut down.
    const PowerAction action = whenDone();
    if (action == PowerAction::None || m_lastEndedMark == QueueMark::Stopped)
        return;
    // The clock is made anew for each countdown, so a maker given to setCountdownClock counts from
    // the next countdown on.
    m_countdown = new PowerCountdown(action, *m_systemPower, m_makeCountdownClock(), this);
    m_countdown->setAttribute(Qt::WA_DeleteOnClose);
    m_countdown->start();
}

void frmMain::endPower()
{
    // A countdown must not outlive the window and still put the computer to sleep.
    if (m_countdown)
        m_countdown->reject();
    m_keepAwake->release();
}

bool frmMain::notifyWhenDone() const
{
    return mmuNotifyWhenDone->isChecked();
}

void frmMain::setNotifyWhenDone(bool on)
{
    mmuNotifyWhenDone->setChecked(on);
}

PowerAction frmMain::whenDone() const
{
    const QAction* chosen = mmuWhenDoneChoices->checkedAction();
    // With no choice checked the answer is None, so the computer is left on.
    return chosen ? PowerAction(chosen->data().toInt()) : PowerAction::None;
}

// Sleep, for instance, checks the Sleep item and unchecks the other two. An action that no item
// carries would leave none checked, which whenDone reads as None.
void frmMain::setWhenDone(PowerAction action)
{
    for (QAction* choice : mmuWhenDoneChoices->actions())
        choice->setChecked(PowerAction(choice->data().toInt()) == action);
}

KeepAwake& frmMain::keepAwake()
{
    return *m_keepAwake;
}

PowerCountdown* frmMain::powerCountdown() const
{
    return m_countdown;
}

void frmMain::setCountdownClock(std::function<std::unique_ptr<CountdownClock>()> makeClock)
{
    m_makeCountdownClock = std::move(makeClock);
}
