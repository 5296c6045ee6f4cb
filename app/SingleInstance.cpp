#include "SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// Generous: the open window may be busy drawing or asking a question.
constexpr int kConnectMs = 2000;
constexpr int kReplyMs = 10000;
constexpr char kReceived = '\1';

} // namespace

QString SingleInstance::defaultName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("reelshift-") + qEnvironmentVariable("USERNAME");
#else
    // $XDG_RUNTIME_DIR: the user's own for the session (Qt falls back to a
    // private folder of the user's in the temporary folder).
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("reelshift.socket"));
#endif
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::start(const QStringList& files)
{
#ifdef Q_OS_WIN
    const QString lockPath = QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock"));
#else
    const QString lockPath = m_name + QStringLiteral(".lock");
#endif
    // Two starts at once: the second waits until the first listens, then
    // hands over to it.
    QLockFile lock(lockPath);
    lock.tryLock(kConnectMs + kReplyMs);
    if (handOver(files))
        return Role::HandedOver;
    listen();
    return Role::First;
}

bool SingleInstance::handOver(const QStringList& files)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(kReplyMs))
        return false;
    // Once the window has the files, it says so; this start may end then.
    // Without that word (a window on its way out took the connection) the
    // files reached nobody: this start opens its own window rather than lose them.
    if (!socket.waitForReadyRead(kReplyMs) || socket.read(1) != QByteArray(1, kReceived))
        return false;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered: a socket left there is a crashed window's.
    QLocalServer::removeServer(m_name);
    if (!m_server->listen(m_name))
        return; // this window still opens, only without later starts' files
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { receive(socket); });
        }
    });
}

void SingleInstance::receive(QLocalSocket* socket)
{
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    QStringList files;
    in >> files;
    if (!in.commitTransaction()) {
        if (in.status() != QDataStream::ReadPastEnd)
            socket->abort(); // not a list of files
        return;              // otherwise the rest is still on its way
    }
    emit filesArrived(files);
    socket->write(&kReceived, 1);
    socket->flush();
}
