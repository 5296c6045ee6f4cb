// The lock over D-Bus: logind's "sleep:idle" inhibitor on the system bus,
// held while its file descriptor is open; where logind answers with an error
// (or there is no system bus), the session's screen saver inhibit, held until
// its cookie is given back. Nothing here waits for the bus on the window's
// thread: the answers come through the event loop.
#include "KeepAwake.h"

#include "PowerBus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <fcntl.h>
#include <unistd.h>

#include <functional>

namespace {

const QString kWho = QStringLiteral("Reelshift");
// Shown by the desktop among what keeps it awake.
const char kWhy[] = QT_TRANSLATE_NOOP("KeepAwake", "Converting files");
// A service silent that long has refused: logind's silence leads on to the
// screen saver. The window goes on meanwhile.
constexpr int kCallTimeoutMs = 5000;

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

} // namespace

struct KeepAwake::Lock {
    // Our own copy of logind's descriptor, so no copy Qt keeps elsewhere
    // decides when the lock ends. -1 for the screen saver's.
    int inhibitor = -1;
    QDBusConnection session{QString()};
    uint cookie = 0;              // the screen saver's, when inhibitor is -1
};

void KeepAwake::LockDeleter::operator()(Lock* lock) const
{
    if (lock->inhibitor >= 0) {
        ::close(lock->inhibitor);
    } else if (lock->session.isConnected()) {
        // Nobody needs the answer.
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver,
                                                           QStringLiteral("UnInhibit"));
        call << lock->cookie;
        lock->session.send(call);
    }
    delete lock;
}

// Lives until its answer has come, also when its owner has let it go
// meanwhile: a lock granted then is given back at once. The application's end
// deletes one still unanswered; the process's end then closes an inhibitor
// still on its way, and the screen saver drops the inhibits of a connection
// that has gone.
struct KeepAwake::Request : QObject {
    explicit Request(KeepAwake* waiting) : QObject(QCoreApplication::instance()), owner(waiting) {}

    void askLogind();
    void askScreenSaver();
    void await(QDBusConnection& bus, const QDBusMessage& call, std::function<void(const QDBusPendingCall&)> onAnswer);
    void answer(Lock* lock);

    KeepAwake* owner; // null once nobody waits
};

void KeepAwake::RequestDeleter::operator()(Request* request) const
{
    // Deletes itself once answered.
    request->owner = nullptr;
}

void KeepAwake::Request::await(QDBusConnection& bus, const QDBusMessage& call,
                               std::function<void(const QDBusPendingCall&)> onAnswer)
{
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
    // Queued, so the watcher may go at once: its reply holds a copy of
    // logind's descriptor, which must not outlive the answer's handling.
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, this,
        [onAnswer = std::move(onAnswer)](QDBusPendingCallWatcher* answered) {
            const QDBusPendingCall reply = *answered;
            delete answered;
            onAnswer(reply);
        },
        Qt::QueuedConnection);
}

void KeepAwake::Request::askLogind()
{
    std::optional<QDBusConnection> system = PowerBus::connect(PowerBus::Kind::System);
    if (!system) {
        askScreenSaver();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager,
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << kWho << QCoreApplication::translate("KeepAwake", kWhy) << QStringLiteral("block");
    await(*system, call, [this](const QDBusPendingCall& reply) {
        const QDBusPendingReply<QDBusUnixFileDescriptor> inhibitor = reply;
        const int copy = inhibitor.isValid() && inhibitor.value().isValid()
            ? ::fcntl(inhibitor.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0)
            : -1;
        if (copy < 0) {
            askScreenSaver();
            return;
        }
        auto* lock = new Lock;
        lock->inhibitor = copy;
        answer(lock);
    });
}

void KeepAwake::Request::askScreenSaver()
{
    // Once its owner has gone, there is nobody to ask for.
    std::optional<QDBusConnection> session = owner ? PowerBus::connect(PowerBus::Kind::Session) : std::nullopt;
    if (!session) {
        answer(nullptr);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver,
                                                       QStringLiteral("Inhibit"));
    call << kWho << QCoreApplication::translate("KeepAwake", kWhy);
    await(*session, call, [this, bus = *session](const QDBusPendingCall& reply) {
        const QDBusPendingReply<uint> cookie = reply;
        if (!cookie.isValid()) {
            answer(nullptr);
            return;
        }
        auto* lock = new Lock;
        lock->session = bus;
        lock->cookie = cookie.value();
        answer(lock);
    });
}

void KeepAwake::Request::answer(Lock* lock)
{
    deleteLater();
    if (KeepAwake* waiting = owner)
        waiting->granted(lock); // lets this request go
    else if (lock)
        LockDeleter()(lock);
}

void KeepAwake::acquire()
{
    m_request.reset(new Request(this));
    m_request->askLogind();
}

void KeepAwake::letGo()
{
    m_lock.reset();
}
