// logind's Suspend and PowerOff on the system bus, interactive: the system
// may ask the user to authorise it. Not waited for: that question may take
// long, and the window stays responsive meanwhile.
#include "SystemPower.h"

#include "PowerBus.h"

#include <QDBusMessage>

bool SystemPower::request(PowerAction action)
{
    if (action == PowerAction::None)
        return true;
    std::optional<QDBusConnection> system = PowerBus::connect(PowerBus::Kind::System);
    if (!system)
        return false;
    const QString method = action == PowerAction::Sleep ? QStringLiteral("Suspend") : QStringLiteral("PowerOff");
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                       QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"), method);
    call << true;
    return system->send(call);
}
