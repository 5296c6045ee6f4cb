// org.freedesktop.Notifications on the session bus. Not waited for: the
// batch has ended and nothing depends on the answer.
#include "DoneNotifier.h"

#include "PowerBus.h"

#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

struct DoneNotifier::Backend {
};

DoneNotifier::DoneNotifier(QWidget*) {}

DoneNotifier::~DoneNotifier() = default;

bool DoneNotifier::notify(const QString& title, const QString& text)
{
    std::optional<QDBusConnection> session = PowerBus::connect(PowerBus::Kind::Session);
    if (!session)
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server's)
    call << title << uint(0) << QString() << title << text << QStringList() << QVariantMap() << -1;
    return session->send(call);
}
