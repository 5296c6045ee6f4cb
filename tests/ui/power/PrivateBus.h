#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A D-Bus daemon of the test's own, in a temporary folder marked as a
// private bus; it stands for both the system and the session bus. The
// program's buses point at it while usedByProgram() holds, never at the
// machine's own.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon could not be started; whyNot() says why.
    QString address() const { return m_address; }
    QString whyNot() const { return m_whyNot; }

    // Points DBUS_SYSTEM_BUS_ADDRESS and DBUS_SESSION_BUS_ADDRESS at this
    // bus until the bus ends.
    void useForProgram();
    // Takes the private mark away: a test build must then refuse the bus.
    void unmark();

private:
    struct SavedVariable {
        const char* name;
        std::optional<QByteArray> value;
    };
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_whyNot;
    bool m_used = false;
    SavedVariable m_saved[2] = {{"DBUS_SYSTEM_BUS_ADDRESS", {}}, {"DBUS_SESSION_BUS_ADDRESS", {}}};
};
