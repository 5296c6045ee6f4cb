// The lock over D-Bus: logind's "sleep:idle" inhibitor on the system bus,
// held while its file descriptor is open; where there is no logind, the
// session's screen saver inhibit, held until its cookie is given back.
#include "KeepAwake.h"

#include "PowerBus.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kWho = QStringLiteral("Reelshift");
const QString kWhy = QStringLiteral("Converting files");
// A bus that does not answer must not hold the window up for long.
constexpr int kCallTimeoutMs = 5000;

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// Our own copy of the inhibitor's descriptor, so no copy Qt keeps elsewhere
// holds the lock after we close it. -1 when not granted.
int takeInhibitor(QDBusConnection& bus)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager,
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << kWho << kWhy << QStringLiteral("block");
    const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid() || !reply.value().isValid())
        return -1;
    return ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
}

} // namespace

struct KeepAwake::Lock {
    int inhibitor = -1;           // logind's
    QDBusConnection session{QString()};
    uint cookie = 0;              // the screen saver's, when inhibitor is -1
};

void KeepAwake::LockDeleter::operator()(Lock* lock) const
{
    if (lock->inhibitor >= 0) {
        ::close(lock->inhibitor);
    } else if (lock->session.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver,
                                                           QStringLiteral("UnInhibit"));
        call << lock->cookie;
        lock->session.call(call, QDBus::Block, kCallTimeoutMs);
    }
    delete lock;
}

void KeepAwake::acquire()
{
    if (std::optional<QDBusConnection> system = PowerBus::connect(PowerBus::Kind::System)) {
        const int inhibitor = takeInhibitor(*system);
        if (inhibitor >= 0) {
            m_lock.reset(new Lock);
            m_lock->inhibitor = inhibitor;
            return;
        }
    }
    std::optional<QDBusConnection> session = PowerBus::connect(PowerBus::Kind::Session);
    if (!session)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver,
                                                       QStringLiteral("Inhibit"));
    call << kWho << kWhy;
    const QDBusReply<uint> reply = session->call(call, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid())
        return;
    m_lock.reset(new Lock);
    m_lock->session = *session;
    m_lock->cookie = reply.value();
}

void KeepAwake::letGo()
{
    m_lock.reset();
}
