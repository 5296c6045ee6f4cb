/*
 * Plays the D-Bus services on a private bus and keeps a record of what they are asked. Calls
 * arrive on m_thread, where the slots write to the one Record they share; the test's thread reads
 * it through the accessors, so both sides take its mutex. An inhibitor is followed through a pipe
 * whose read end stays here and reports when the last write end closes. Construction starts the
 * thread, then puts each service on the bus; destruction takes them off and ends the thread before
 * deleting them.
 */
#include "PowerStandIns.h"

#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
#include <QMutexLocker>
#include <QStringList>
#include <QVariantMap>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// The slots' names and parameter types form the D-Bus methods, so changing a signature changes
// what callers can reach. QDBusContext supplies message() and setDelayedReply() during a call.
class Login1StandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    Login1StandIn(PowerStandIns::Record& record, bool answerWhenTold)
        : m_record(record), m_answerWhenTold(answerWhenTold)
    {
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode)
    {
        // Recorded before the pipe is made, so a failed pipe2 still leaves the call in the record,
        // but no read end. add() locks the mutex itself, so it has to come before the lock below.
        m_record.add(QStringLiteral("Inhibit"), {what, who, why, mode});
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return QDBusUnixFileDescriptor();
        // The original write end is closed right after the copy; left open, it would keep the
        // inhibitor held for good.
        const QDBusUnixFileDescriptor given(ends[1]); // a copy of its own
        ::close(ends[1]);
        QMutexLocker lock(&m_record.mutex);
        m_record.inhibitorReadEnds.push_back(ends[0]);
        if (m_answerWhenTold) {
            // With a delayed reply Qt ignores the return value. The saved message is needed to
            // address the answer later, and the saved descriptor keeps the inhibitor held
            // meanwhile.
            setDelayedReply(true);
            m_record.heldBack.push_back({message(), given});
            return QDBusUnixFileDescriptor();
        }
        return given;
    }
    void Suspend(bool interactive) { m_record.add(QStringLiteral("Suspend"), {interactive}); }
    void PowerOff(bool interactive) { m_record.add(QStringLiteral("PowerOff"), {interactive}); }
    QString CanSuspend() { return QStringLiteral("yes"); }

private:
    PowerStandIns::Record& m_record;
    bool m_answerWhenTold;
};

class ScreenSaverStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    explicit ScreenSaverStandIn(PowerStandIns::Record& record) : m_record(record) {}

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        m_record.add(QStringLiteral("ScreenSaver.Inhibit"), {application, reason});
        // The first cookie is 4001, the next 4002.
        return ++m_cookie + 4000;
    }
    void UnInhibit(uint cookie) { m_record.add(QStringLiteral("ScreenSaver.UnInhibit"), {cookie}); }

private:
    PowerStandIns::Record& m_record;
    uint m_cookie = 0;
};

class NotificationsStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit NotificationsStandIn(PowerStandIns::Record& record) : m_record(record) {}

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout)
    {
        m_record.add(QStringLiteral("Notify"),
                     {appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
        // Ids start at 1, since a replacesId of 0 means a new notification.
        return ++m_id;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }

private:
    PowerStandIns::Record& m_record;
    uint m_id = 0;
};

// Takes the mutex, which is not recursive: a caller must not hold it already.
void PowerStandIns::Record::add(const QString& method, const QVariantList& args)
{
    QMutexLocker lock(&mutex);
    calls.push_back({method, args});
}

// Qt returns the existing connection for a name already in use, so the address in the name gives
// each bus its own.
PowerStandIns::PowerStandIns(const QString& busAddress, Services services)
    : m_bus(QDBusConnection::connectToBus(busAddress, QStringLiteral("stand-ins ") + busAddress))
{
    m_thread.start();
    auto serve = [this](QObject* service, const QString& name, const QString& path) {
        // Moved before it is registered, so that its slots run on m_thread from the first call on.
        service->moveToThread(&m_thread);
        m_services.push_back(service);
        m_names << name;
        m_paths << path;
        // The object comes before the name: whoever sees the name can already reach the object.
        // The lists are filled first, so the destructor also cleans up after a failure here.
        return m_bus.registerObject(path, service, QDBusConnection::ExportAllSlots) && m_bus.registerService(name);
    };
    bool ready = m_bus.isConnected();
    // The first failure leaves ready false and skips the remaining services.
    if (ready && services.logind)
        ready = serve(new Login1StandIn(m_record, services.logindAnswersWhenTold),
                      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"));
    if (ready && services.screenSaver)
        ready = serve(new ScreenSaverStandIn(m_record), QStringLiteral("org.freedesktop.ScreenSaver"),
                      QStringLiteral("/org/freedesktop/ScreenSaver"));
    if (ready && services.notifications)
        ready = serve(new NotificationsStandIn(m_record), QStringLiteral("org.freedesktop.Notifications"),
                      QStringLiteral("/org/freedesktop/Notifications"));
    m_ready = ready;
}

PowerStandIns::~PowerStandIns()
{
    for (const QString& name : m_names)
        m_bus.unregisterService(name);
    for (const QString& path : m_paths)
        m_bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(m_bus.name());
    m_thread.quit();
    m_thread.wait();
    // Their thread has ended: nothing runs them any more.
    for (QObject* service : m_services)
        delete service;
    for (int readEnd : m_record.inhibitorReadEnds)
        ::close(readEnd);
}

std::vector<ReceivedCall> PowerStandIns::calls() const
{
    QMutexLocker lock(&m_record.mutex);
    return m_record.calls;
}

std::vector<ReceivedCall> PowerStandIns::callsOf(const QString& method) const
{
    std::vector<ReceivedCall> found;
    // calls() returns a copy made under the lock, so the filtering runs without it.
    for (const ReceivedCall& call : calls()) {
        if (call.method == method)
            found.push_back(call);
    }
    return found;
}

// Includes inhibitors whose answer is held back, as the read end is stored before that choice.
int PowerStandIns::inhibitorsGiven() const
{
    QMutexLocker lock(&m_record.mutex);
    return int(m_record.inhibitorReadEnds.size());
}

bool PowerStandIns::inhibitorHeld(int index) const
{
    QMutexLocker lock(&m_record.mutex);
    // An index not handed out yet reads as not held, just like a released one.
    if (index < 0 || index >= int(m_record.inhibitorReadEnds.size()))
        return false;
    pollfd readEnd{m_record.inhibitorReadEnds[size_t(index)], POLLIN, 0};
    // Nothing is ever written: readable means every write end is closed.
    return ::poll(&readEnd, 1, 0) == 0;
}

int PowerStandIns::inhibitsHeldBack() const
{
    QMutexLocker lock(&m_record.mutex);
    return int(m_record.heldBack.size());
}

void PowerStandIns::answerInhibits()
{
    std::vector<Record::HeldBack> heldBack;
    {
        QMutexLocker lock(&m_record.mutex);
        // Swapping empties the list under the lock and lets the replies go out without it. When
        // heldBack goes out of scope, the copies of the write ends kept here close, leaving the
        // receiver's to decide.
        heldBack.swap(m_record.heldBack);
    }
    for (const Record::HeldBack& held : heldBack)
        m_bus.send(held.call.createReply(QVariant::fromValue(held.inhibitor)));
}

bool PowerStandIns::waitForRelease(int index) const
{
    int readEnd = -1;
    {
        // The lock covers only the lookup; held during the wait, it would block the services'
        // thread at its next record. The read end stays open until the destructor.
        QMutexLocker lock(&m_record.mutex);
        if (index < 0 || index >= int(m_record.inhibitorReadEnds.size()))
            return false;
        readEnd = m_record.inhibitorReadEnds[size_t(index)];
    }
    pollfd end{readEnd, POLLIN, 0};
    // The timeout is 10000 ms; running into it gives 0 and so false.
    return ::poll(&end, 1, 10000) == 1;
}

#include "PowerStandIns.moc"
