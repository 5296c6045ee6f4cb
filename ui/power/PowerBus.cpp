/*
 * Hands out a D-Bus connection only once it is connected, and nothing otherwise. The ordinary
 * build takes Qt's system or session bus; the test build takes the address from the environment
 * and checks its socket and marker file before connecting.
 */
#include "PowerBus.h"

#include <QDir>
#include <QFileInfo>

namespace PowerBus {

namespace {

#ifdef REELSHIFT_TEST_BUILD
// "unix:path=/tmp/x/bus,guid=..." gives "/tmp/x/bus"; any other transport
// gives nothing.
QString socketPath(const QString& address)
{
    // A semicolon separates alternative addresses, so a list is refused: the marker would be
    // checked beside one socket while the connection might use another.
    const QString prefix = QStringLiteral("unix:path=");
    if (!address.startsWith(prefix) || address.contains(QLatin1Char(';')))
        return QString();
    return address.mid(prefix.size()).section(QLatin1Char(','), 0, 0);
}

std::optional<QDBusConnection> privateBus(Kind kind)
{
    const char* variable = kind == Kind::System ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS";
    const QString address = qEnvironmentVariable(variable);
    const QString socket = socketPath(address);
    if (socket.isEmpty())
        return std::nullopt;
    // For /tmp/x/bus the marker must be /tmp/x/.reelshift-private-bus, a regular file.
    const QFileInfo mark(QFileInfo(socket).dir(), QString::fromLatin1(kPrivateBusMark));
    if (!mark.isFile())
        return std::nullopt;
    // One connection per address: a later test's bus is another one.
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("reelshift-power ") + address);
    if (!bus.isConnected())
        return std::nullopt;
    return bus;
}
#endif

} // namespace

std::optional<QDBusConnection> connect(Kind kind)
{
#ifdef REELSHIFT_TEST_BUILD
    return privateBus(kind);
#else
    QDBusConnection bus = kind == Kind::System ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    return bus;
#endif
}

} // namespace PowerBus
