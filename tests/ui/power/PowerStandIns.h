#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantList>

#include <memory>
#include <vector>

// One call a stand-in service received: its method and arguments.
struct ReceivedCall {
    QString method;
    QVariantList args;
};

// Stand-ins for the services the program's power side talks to, on a bus of
// the test's own: logind's manager (Inhibit, Suspend, PowerOff, CanSuspend),
// the session's screen saver (Inhibit, UnInhibit) and the notification
// service (Notify, GetCapabilities). They answer on a thread of their own,
// so the test's thread may wait for an answer, and record every call.
// logind's Inhibit hands out the write end of a pipe and keeps the read end:
// the inhibitor is held until every copy of the write end is closed. A slow
// logind holds its answers back until the test lets them go.
class PowerStandIns {
public:
    struct Services {
        bool logind = true;
        bool screenSaver = true;
        bool notifications = true;
        // logind's Inhibit is answered only by answerInhibits().
        bool logindAnswersWhenTold = false;
    };

    PowerStandIns(const QString& busAddress, Services services);
    PowerStandIns(const QString& busAddress) : PowerStandIns(busAddress, Services()) {}
    ~PowerStandIns();
    PowerStandIns(const PowerStandIns&) = delete;
    PowerStandIns& operator=(const PowerStandIns&) = delete;

    // Every service took its name on the bus.
    bool ready() const { return m_ready; }
    std::vector<ReceivedCall> calls() const;
    std::vector<ReceivedCall> callsOf(const QString& method) const;

    // logind inhibitors handed out so far, and whether the one at index is
    // still held by someone.
    int inhibitorsGiven() const;
    bool inhibitorHeld(int index) const;
    // Waits (generously) until nobody holds the inhibitor at index any more.
    // It does not turn the caller's event loop.
    bool waitForRelease(int index) const;

    // A slow logind's Inhibit calls not answered yet, and their answers.
    int inhibitsHeldBack() const;
    void answerInhibits();

    // Shared with the services.
    struct Record {
        mutable QMutex mutex;
        std::vector<ReceivedCall> calls;
        std::vector<int> inhibitorReadEnds;
        struct HeldBack {
            QDBusMessage call;
            QDBusUnixFileDescriptor inhibitor;
        };
        std::vector<HeldBack> heldBack;
        void add(const QString& method, const QVariantList& args);
    };

private:
    Record m_record;
    QThread m_thread;
    QDBusConnection m_bus;
    std::vector<QObject*> m_services;
    QStringList m_names;
    QStringList m_paths;
    bool m_ready = false;
};
