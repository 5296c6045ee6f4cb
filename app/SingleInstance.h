#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// One window per user and session keeps the queue: a later start hands the
// files named on its command line to the window already open and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The address of the running window: a local socket in the session's
    // runtime folder (Windows: a pipe named after the user).
    static QString defaultName();

    explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Role {
        First,      // no window was open: this start opens it (and listens, when it can)
        HandedOver, // the open window has the files: this start ends
    };
    Role start(const QStringList& files);

signals:
    // Files a later start handed over (possibly none: it only wants the
    // window shown).
    void filesArrived(const QStringList& files);

private:
    bool handOver(const QStringList& files);
    void listen();
    void receive(QLocalSocket* socket);

    const QString m_name;
    QLocalServer* m_server = nullptr;
};
