#include "SingleInstance.h"

#include "platform/LocalPeer.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

// Generous: the open window may be busy drawing or asking a question.
constexpr int kConnectMs = 2000;
constexpr int kReplyMs = 10000;
constexpr char kReceived = '\1';

// Part of a file name: only what cannot lead anywhere else.
QString namePart(const QString& text)
{
    QString part = text;
    for (QChar& c : part) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'-')
            c = u'_';
    }
    return part;
}

} // namespace

QString SingleInstance::defaultName()
{
#ifdef Q_OS_WIN
    const QString user = QString::fromStdString(platform::localUserTag());
    return user.isEmpty() ? QString() : QStringLiteral("reelshift-") + user;
#else
    // Not Qt's runtime location: where $XDG_RUNTIME_DIR is unset it may give
    // a folder that is not the user's, or none, and then a name in the
    // current folder.
    const QString display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? qEnvironmentVariable("DISPLAY")
                                                                           : qEnvironmentVariable("WAYLAND_DISPLAY");
    return nameIn(qEnvironmentVariable("XDG_RUNTIME_DIR"), QStringLiteral("/tmp"), display);
#endif
}

QString SingleInstance::nameIn(const QString& runtimeFolder, const QString& fallbackBase, const QString& display)
{
    QString folder = runtimeFolder;
    if (!isPrivateFolder(folder)) {
        // As other programs do without a runtime folder: one of the user's
        // own in the shared temporary folder, made for the user alone. One
        // that is there already must be so too: another account may have made it.
        const QString own = QStringLiteral("reelshift-") + QString::fromStdString(platform::localUserTag());
        QDir(fallbackBase).mkdir(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        folder = QDir(fallbackBase).filePath(own);
        if (!isPrivateFolder(folder))
            return QString();
    }
    // The runtime folder is the user's for every session: each display has its own window.
    const QString session = display.isEmpty() ? QString() : QStringLiteral("-") + namePart(display);
    return QDir(folder).filePath(QStringLiteral("reelshift%1.socket").arg(session));
}

bool SingleInstance::isPrivateFolder(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QFileInfo folder(path);
    constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    return !folder.isSymLink() && folder.isDir()
        && QString::number(folder.ownerId()) == QString::fromStdString(platform::localUserTag())
        && !(folder.permissions() & kOthers);
}

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_replyMs(kReplyMs)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::listening() const
{
    return m_server && m_server->isListening();
}

QString SingleInstance::lockPath() const
{
#ifdef Q_OS_WIN
    return QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock"));
#else
    return m_name + QStringLiteral(".lock"); // beside the socket, in the private folder
#endif
}

SingleInstance::Role SingleInstance::start(const QStringList& files)
{
    if (m_name.isEmpty())
        return Role::Alone;
    // Two starts at once: the second waits until the first listens, then
    // hands over to it.
    QLockFile lock(lockPath());
    lock.tryLock(kConnectMs + m_replyMs);
    switch (handOver(files)) {
    case Reached::HandedOver:
        return Role::HandedOver;
    case Reached::LeftOver:
        // Nobody listens on it: a crashed window's socket.
        QLocalServer::removeServer(m_name);
        [[fallthrough]];
    case Reached::Nobody:
        listen();
        return listening() ? Role::First : Role::Alone;
    case Reached::NoAnswer:
    case Reached::Stranger:
        break;
    }
    // A window that does not answer may still be alive: its address stays
    // its own, and this start's window goes without later starts' files.
    return Role::Alone;
}

SingleInstance::Reached SingleInstance::handOver(const QStringList& files)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectMs)) {
        switch (socket.error()) {
        case QLocalSocket::ServerNotFoundError:
            return Reached::Nobody;
        case QLocalSocket::ConnectionRefusedError:
            return Reached::LeftOver;
        default:
            return Reached::NoAnswer; // there, but too busy to take the connection
        }
    }
    // The names go only to a window of this user's (and session's).
    if (!platform::peerIsLocalUser(socket.socketDescriptor())) {
        socket.abort();
        return Reached::Stranger;
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(m_replyMs))
        return Reached::NoAnswer;
    // Once the window has the files, it says so; this start may end then.
    // Without that word (a window on its way out took the connection, or one
    // too busy to answer) the files reached nobody: this start opens its own
    // window rather than lose them.
    if (!socket.waitForReadyRead(m_replyMs) || socket.read(1) != QByteArray(1, kReceived))
        return Reached::NoAnswer;
    socket.disconnectFromServer();
    return Reached::HandedOver;
}

void SingleInstance::listen()
{
    // Windows: pipe names are the machine's; the name must be new, and
    // this user's alone, before the server adds its instances to it.
    platform::LocalNameClaim claim(m_name.toStdString());
    if (!claim.held())
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        return; // this window still opens, only without later starts' files
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!platform::peerIsLocalUser(socket->socketDescriptor())) {
                socket->abort(); // another account's: not a word from it is read
                socket->deleteLater();
                continue;
            }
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
