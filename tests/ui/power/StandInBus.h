#pragma once

#include "PowerStandIns.h"
#include "PrivateBus.h"

#include "ui/power/PowerBus.h"

#include <QDBusMessage>

#include <memory>

// A private bus with the stand-in services on it, the program's buses
// pointed at it. whyNot() is empty when it is usable; a test skips with it
// otherwise.
class StandInBus {
public:
    explicit StandInBus(PowerStandIns::Services services = PowerStandIns::Services())
    {
        if (m_bus.address().isEmpty()) {
            m_whyNot = m_bus.whyNot();
            return;
        }
        m_bus.useForProgram();
        m_services = std::make_unique<PowerStandIns>(m_bus.address(), services);
        if (!m_services->ready())
            m_whyNot = QStringLiteral("the stand-in services could not take their names on the private bus");
    }

    QString whyNot() const { return m_whyNot; }
    PrivateBus& bus() { return m_bus; }
    PowerStandIns& services() { return *m_services; }

    // Returns once the stand-ins have taken every call the program sent
    // before: one call of ours on the program's own connection, answered
    // after those.
    void settle()
    {
        std::optional<QDBusConnection> program = PowerBus::connect(PowerBus::Kind::Session);
        if (!program)
            return;
        program->call(QDBusMessage::createMethodCall(
                          QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                          QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities")),
                      QDBus::Block, 10000);
    }

private:
    PrivateBus m_bus;
    std::unique_ptr<PowerStandIns> m_services;
    QString m_whyNot;
};

// Skips the test, saying why, when the stand-ins could not be had.
#define SKIP_WITHOUT_STAND_INS(standIns)                                                                           \
    if (!(standIns).whyNot().isEmpty())                                                                            \
    GTEST_SKIP() << (standIns).whyNot().toStdString()
