#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// One window per user and session keeps the queue: a later start hands the
// files named on its command line to the window already open and ends. Only
// starts of the same user in the same session meet: through a place only
// that user can reach, each end checking who is at the other.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The address of the running window: a local socket in a folder only the
    // user can reach, named for the session's display (Windows: a pipe named
    // with the user's SID and the session id, open to that user alone).
    // Empty when no such place can be had.
    static QString defaultName();
    // POSIX: the same, from the session's runtime folder when it is private
    // (runtimeFolder, $XDG_RUNTIME_DIR), else from a folder of the user's own
    // made under fallbackBase; display names the session's display.
    static QString nameIn(const QString& runtimeFolder, const QString& fallbackBase, const QString& display);
    // POSIX: a folder, not a link, owned by this user, nobody else with any
    // access to it.
    static bool isPrivateFolder(const QString& path);

    explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Role {
        First,      // no window was open: this start opens it and listens
        HandedOver, // the open window has the files: this start ends
        Alone,      // this start opens a window of its own, with no later start's
                    // files: no private place, or a window there did not answer
    };
    Role start(const QStringList& files);
    bool listening() const;

    // How long a start waits for the open window's word that it has the files.
    void setReplyTimeout(int ms) { m_replyMs = ms; }

signals:
    // Files a later start handed over (possibly none: it only wants the
    // window shown).
    void filesArrived(const QStringList& files);

private:
    enum class Reached { Nobody, LeftOver, HandedOver, NoAnswer, Stranger };
    Reached handOver(const QStringList& files);
    QString lockPath() const;
    void listen();
    void receive(QLocalSocket* socket);

    const QString m_name;
    int m_replyMs;
    QLocalServer* m_server = nullptr;
};
