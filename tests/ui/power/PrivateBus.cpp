/*
 * Runs a dbus-daemon as a child process and steers the program to it through the environment. The
 * constructor writes the configuration and the mark into the temporary folder, starts the daemon
 * and reads its address; any failure leaves the address empty and a reason in m_whyNot.
 * useForProgram() saves the two bus variables before overwriting them, and the destructor restores
 * them before it stops the daemon.
 */
#include "PrivateBus.h"

#include "ui/power/PowerBus.h"

#include <QFile>
#include <QStandardPaths>

namespace {

// Anyone on the bus may own any name and call anything: the stand-ins take
// the system services' names.
const char kConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateBus::PrivateBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        m_whyNot = QStringLiteral("dbus-daemon is not installed (Debian package dbus-daemon)");
        return;
    }
    if (!m_dir.isValid()) {
        m_whyNot = QStringLiteral("no temporary folder for the bus");
        return;
    }
    QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
    // Opening the mark for writing is enough to create it; it stays empty.
    QFile mark(m_dir.filePath(QString::fromLatin1(PowerBus::kPrivateBusMark)));
    if (!config.open(QIODevice::WriteOnly) || config.write(QString::fromLatin1(kConfig).arg(m_dir.path()).toUtf8()) < 0
        || !mark.open(QIODevice::WriteOnly)) {
        m_whyNot = QStringLiteral("cannot write the bus's configuration");
        return;
    }
    // Closing flushes the buffered text, which the daemon reads as it starts.
    config.close();
    m_daemon.setProgram(daemon);
    // --nofork keeps the daemon as the child that the destructor can terminate.
    m_daemon.setArguments({QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--print-address"),
                           QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon.start();
    if (!m_daemon.waitForStarted(10000)) {
        m_whyNot = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return;
    }
    // Ends with a full line or with the daemon's exit; in that case the address is empty and its
    // error output becomes the reason.
    while (!m_daemon.canReadLine() && m_daemon.state() == QProcess::Running)
        m_daemon.waitForReadyRead(10000);
    const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (address.isEmpty()) {
        m_whyNot = QStringLiteral("dbus-daemon gave no address: ") + QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return;
    }
    m_address = address;
}

PrivateBus::~PrivateBus()
{
    // Without useForProgram() nothing was saved, and restoring would unset the machine's own
    // variables.
    if (m_used) {
        for (const SavedVariable& saved : m_saved) {
            if (saved.value)
                qputenv(saved.name, *saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
}

void PrivateBus::useForProgram()
{
    // Saves on the first call only: a second would take this bus's address for the original value.
    if (!m_used) {
        for (SavedVariable& saved : m_saved) {
            if (qEnvironmentVariableIsSet(saved.name))
                saved.value = qgetenv(saved.name);
        }
    }
    m_used = true;
    for (const SavedVariable& saved : m_saved)
        qputenv(saved.name, m_address.toUtf8());
}

void PrivateBus::unmark()
{
    QFile::remove(m_dir.filePath(QString::fromLatin1(PowerBus::kPrivateBusMark)));
}
