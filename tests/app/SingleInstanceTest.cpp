// A later start hands its files to the open window only when that window says
// it has them, and only to a window of the same user and session; otherwise
// it opens its own rather than lose them, and never takes a live window's
// address.
#include "app/SingleInstance.h"

#include "platform/LocalPeer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A name of its own for each test: a path on POSIX, a pipe's name on Windows.
QString uniqueName(const QTemporaryDir& folder)
{
#ifdef _WIN32
    Q_UNUSED(folder);
    return QStringLiteral("reelshift-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
#else
    return folder.filePath(QStringLiteral("reelshift.socket"));
#endif
}

// Each case with its own application, as each start has.
class SingleInstanceTest : public ::testing::Test {
protected:
    int argc = 1;
    char program[10] = "app_tests";
    char* argv[2] = {program, nullptr};
    QCoreApplication app{argc, argv};

    // Runs a later start (its own thread here, its own process in life)
    // while this thread serves the open window; its role.
    static SingleInstance::Role laterStart(const QString& name, const QStringList& files)
    {
        std::atomic<int> role{-1};
        std::thread later([&] {
            SingleInstance second(name);
            role = int(second.start(files));
        });
        QElapsedTimer clock;
        clock.start();
        while (role == -1 && clock.elapsed() < 30000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        later.join();
        return SingleInstance::Role(int(role));
    }
};

} // namespace

// The open window listens; a later start gives it the files and is told it
// may end.
TEST_F(SingleInstanceTest, ALaterStartHandsItsFilesToTheFirst)
{
    QTemporaryDir folder;
    const QString name = uniqueName(folder);

    SingleInstance first(name);
    ASSERT_EQ(first.start({}), SingleInstance::Role::First);
    EXPECT_TRUE(first.listening());
    QStringList arrived;
    QObject::connect(&first, &SingleInstance::filesArrived, [&](const QStringList& files) { arrived = files; });

    const QStringList files{QStringLiteral("C:/videos/clip one.avi"), QString::fromUtf8("/видео/клип.mp4")};
    EXPECT_EQ(laterStart(name, files), SingleInstance::Role::HandedOver);
    EXPECT_EQ(arrived, files);
}

// A window too busy to answer (a modal message, a loaded machine) keeps its
// address: the later start opens a window of its own, which takes no later
// start's files, and the slow window still takes the next one's.
TEST_F(SingleInstanceTest, ASlowWindowKeepsItsAddressAndTheLaterStartOpensItsOwn)
{
    QTemporaryDir folder;
    const QString name = uniqueName(folder);
    QLocalServer slow; // listens, never answers
    slow.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(slow.listen(name));

    SingleInstance later(name);
    later.setReplyTimeout(300);
    EXPECT_EQ(later.start({QStringLiteral("/videos/clip.avi")}), SingleInstance::Role::Alone);
    EXPECT_FALSE(later.listening());

    EXPECT_TRUE(slow.isListening());
#ifndef _WIN32
    EXPECT_TRUE(QFile::exists(name)) << "the slow window's socket was removed";
#endif
    QLocalSocket next;
    next.connectToServer(name);
    EXPECT_TRUE(next.waitForConnected(2000));
    EXPECT_TRUE(slow.waitForNewConnection(2000)) << "the slow window no longer hears later starts";
}

// No place of the user's own: no hand-over, every start opens its window.
TEST_F(SingleInstanceTest, WithoutAPlaceEachStartOpensItsOwnWindow)
{
    SingleInstance start{QString()};
    EXPECT_EQ(start.start({QStringLiteral("/videos/clip.avi")}), SingleInstance::Role::Alone);
    EXPECT_FALSE(start.listening());
}

#ifdef _WIN32
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

namespace {

// The user this test runs as, as the system's own calls name it.
std::wstring ownSid()
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    std::wstring result;
    wchar_t* text = nullptr;
    if (::GetTokenInformation(token, TokenUser, user.data(), size, &size)
        && ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text)) {
        result = text;
        ::LocalFree(text);
    }
    ::CloseHandle(token);
    return result;
}

} // namespace

// Pipe names are the machine's: the name carries the user's SID and the
// session, and the pipe lets in that user alone.
TEST_F(SingleInstanceTest, ThePipeIsNamedForTheUserAndSessionAndOpenToThatUserAlone)
{
    const std::wstring sid = ownSid();
    ASSERT_FALSE(sid.empty());
    DWORD session = 0;
    ASSERT_TRUE(::ProcessIdToSessionId(::GetCurrentProcessId(), &session));
    EXPECT_EQ(SingleInstance::defaultName(),
              QStringLiteral("reelshift-%1-%2").arg(QString::fromStdWString(sid)).arg(session));

    // A name of the test's own, made as the program makes its pipe.
    const QString name = QStringLiteral("reelshift-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    SingleInstance first(name);
    ASSERT_EQ(first.start({}), SingleInstance::Role::First);

    const HANDLE pipe = ::CreateFileW(reinterpret_cast<const wchar_t*>(("\\\\.\\pipe\\" + name).utf16()),
                                      READ_CONTROL | GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE) << ::GetLastError();
    EXPECT_TRUE(platform::peerIsLocalUser(reinterpret_cast<std::intptr_t>(pipe))) << "its server is this user's";
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD got = ::GetSecurityInfo(pipe, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                                        nullptr, &descriptor);
    ::CloseHandle(pipe);
    if (got != ERROR_SUCCESS || !dacl)
        GTEST_SKIP() << "the system does not show the pipe's access list (error " << got << ")";
    std::vector<std::wstring> allowed;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        ASSERT_TRUE(::GetAce(dacl, i, &ace));
        const auto* header = static_cast<ACE_HEADER*>(ace);
        ASSERT_EQ(header->AceType, ACCESS_ALLOWED_ACE_TYPE) << i;
        wchar_t* text = nullptr;
        ASSERT_TRUE(::ConvertSidToStringSidW(&static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart, &text));
        allowed.emplace_back(text);
        ::LocalFree(text);
    }
    ::LocalFree(descriptor);
    EXPECT_EQ(allowed, std::vector<std::wstring>{sid});
}

// A pipe of that name made first (here by the test; in life perhaps by
// another account, for everyone) is never joined: the program's own server
// starts only on a new name.
TEST_F(SingleInstanceTest, ANameTakenFirstIsNotJoined)
{
    const QString name = QStringLiteral("reelshift-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Everyone may connect and add instances: a null access list.
    SECURITY_DESCRIPTOR open;
    ASSERT_TRUE(::InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION));
    ASSERT_TRUE(::SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE));
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &open, FALSE};
    const HANDLE taken = ::CreateNamedPipeW(reinterpret_cast<const wchar_t*>(("\\\\.\\pipe\\" + name).utf16()),
                                            PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES,
                                            0, 0, 0, &attributes);
    ASSERT_NE(taken, INVALID_HANDLE_VALUE);
    // Whether the system refuses a first instance of a name in use (Wine 8
    // does not: it makes another instance).
    const HANDLE second = ::CreateNamedPipeW(reinterpret_cast<const wchar_t*>(("\\\\.\\pipe\\" + name).utf16()),
                                             PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE, PIPE_TYPE_BYTE,
                                             PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
    const bool firstInstanceKept = second == INVALID_HANDLE_VALUE;
    if (!firstInstanceKept)
        ::CloseHandle(second);
    else
        EXPECT_FALSE(platform::LocalNameClaim(name.toStdString()).held());

    SingleInstance later(name);
    later.setReplyTimeout(300);
    EXPECT_EQ(later.start({QStringLiteral("C:/videos/clip.avi")}), SingleInstance::Role::Alone);
    EXPECT_FALSE(later.listening());
    ::CloseHandle(taken);
    if (!firstInstanceKept)
        GTEST_SKIP() << "the start stayed alone, but the claim of a new name is not shown: this system makes a"
                        " first instance of a name in use (FILE_FLAG_FIRST_PIPE_INSTANCE not kept)";
}
#else
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

int listeningSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

int connectedSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// A window on its way out: it takes the connection, reads what comes and
// drops it without a word.
class DroppingServer {
public:
    explicit DroppingServer(const QString& path) : m_fd(listeningSocket(path.toStdString()))
    {
        if (m_fd >= 0)
            m_thread = std::thread([this] {
                const int client = ::accept(m_fd, nullptr, nullptr);
                if (client < 0)
                    return;
                char buffer[256];
                [[maybe_unused]] const ssize_t got = ::read(client, buffer, sizeof buffer);
                ::close(client);
            });
    }
    ~DroppingServer()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ready() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    std::thread m_thread;
};

// Part of the test that runs as the account "nobody": forked, its user
// changed, it does only plain system calls. Empty when this cannot be (the
// test does not run as root, or there is no such account).
class AsNobody {
public:
    static bool possible(std::string& why)
    {
        if (::geteuid() != 0) {
            why = "only root can run part of the test as another account";
            return false;
        }
        if (!::getpwnam("nobody")) {
            why = "this system has no account \"nobody\"";
            return false;
        }
        return true;
    }
    static uid_t uid() { return ::getpwnam("nobody")->pw_uid; }
    static gid_t gid() { return ::getpwnam("nobody")->pw_gid; }

    // Starts body as nobody; its exit code is body's result.
    explicit AsNobody(const std::function<int()>& body)
    {
        const uid_t user = uid();
        const gid_t group = gid();
        m_pid = ::fork();
        if (m_pid == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
                ::_exit(100);
            ::_exit(body());
        }
    }
    // Its exit code, once it ended; -1 when it did not end normally.
    int wait()
    {
        int status = 0;
        if (m_pid <= 0 || ::waitpid(m_pid, &status, 0) != m_pid)
            return -1;
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The same, serving the application's events meanwhile.
    int waitServing()
    {
        for (int i = 0; i < 3000; ++i) {
            int status = 0;
            const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
            if (ended == m_pid) {
                m_pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return -1;
    }
    ~AsNobody()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
    }

private:
    pid_t m_pid = -1;
};

// Another account listens first on every name given, having made the
// folders given: it counts the connections it gets and what they bring,
// until told to stop.
class Squatter {
public:
    Squatter(std::vector<std::string> folders, std::vector<std::string> sockets)
        : m_folders(std::move(folders))
        , m_sockets(std::move(sockets))
    {
        if (::pipe(m_ready) != 0 || ::pipe(m_stop) != 0 || ::pipe(m_result) != 0)
            return;
        m_child = std::make_unique<AsNobody>([this] { return serve(); });
        ::close(m_ready[1]);
        ::close(m_stop[0]);
        ::close(m_result[1]);
        char word = 0;
        m_listening = ::read(m_ready[0], &word, 1) == 1 && word == '1';
    }
    bool listening() const { return m_listening; }

    // Connections and bytes it got.
    std::pair<int, long> stop()
    {
        ::close(m_stop[1]);
        long counts[2] = {-1, -1};
        if (::read(m_result[0], counts, sizeof counts) != sizeof counts)
            return {-1, -1};
        m_child->wait();
        return {int(counts[0]), counts[1]};
    }

private:
    int serve()
    {
        ::close(m_ready[0]);
        ::close(m_stop[1]);
        ::close(m_result[0]);
        for (const std::string& folder : m_folders)
            ::mkdir(folder.c_str(), 0777);
        pollfd fds[16];
        std::size_t count = 0;
        bool all = true;
        for (const std::string& path : m_sockets) {
            const int fd = listeningSocket(path);
            all = all && fd >= 0 && count < 15;
            if (fd >= 0 && count < 15)
                fds[count++] = {fd, POLLIN, 0};
        }
        const char word = all ? '1' : '0';
        [[maybe_unused]] const ssize_t told = ::write(m_ready[1], &word, 1);
        fds[count] = {m_stop[0], POLLIN, 0};
        long got[2] = {0, 0};
        // Told to stop, it still takes what came before.
        for (bool stopping = false; !stopping;) {
            if (::poll(fds, count + 1, 30000) <= 0)
                break;
            stopping = fds[count].revents != 0;
            for (std::size_t i = 0; i < count; ++i) {
                if (!(fds[i].revents & POLLIN))
                    continue;
                const int client = ::accept(fds[i].fd, nullptr, nullptr);
                if (client < 0)
                    continue;
                ++got[0];
                pollfd in{client, POLLIN, 0};
                char buffer[4096];
                while (::poll(&in, 1, 200) > 0) {
                    const ssize_t n = ::read(client, buffer, sizeof buffer);
                    if (n <= 0)
                        break;
                    got[1] += n;
                }
                ::close(client);
            }
        }
        [[maybe_unused]] const ssize_t reported = ::write(m_result[1], got, sizeof got);
        return 0;
    }

    std::vector<std::string> m_folders;
    std::vector<std::string> m_sockets;
    int m_ready[2] = {-1, -1};
    int m_stop[2] = {-1, -1};
    int m_result[2] = {-1, -1};
    std::unique_ptr<AsNobody> m_child;
    bool m_listening = false;
};

// A folder made for the test, with the given mode (umask aside).
QString makeFolder(const QString& path, mode_t mode)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0
        || ::chmod(QFile::encodeName(path).constData(), mode) != 0)
        return QString();
    return path;
}

std::string own(const QString& folder)
{
    return QFile::encodeName(folder).toStdString();
}

// A socket's name in a folder below root that every account may enter.
QString nameInOpenFolder(const QTemporaryDir& root)
{
    if (::chmod(own(root.path()).c_str(), 0755) != 0)
        return QString();
    const QString open = makeFolder(root.filePath("open"), 0777);
    return open.isEmpty() ? QString() : open + "/reelshift.socket";
}

} // namespace

// Cases where part of the test runs as another account.
class AnotherAccountTest : public SingleInstanceTest {
protected:
    void SetUp() override
    {
        std::string why;
        if (!AsNobody::possible(why))
            GTEST_SKIP() << why;
    }
};

TEST_F(SingleInstanceTest, FilesNobodyTookAreNotCountedAsHandedOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("reelshift.socket");
    {
        DroppingServer closing(path);
        ASSERT_TRUE(closing.ready());
        SingleInstance later(path);
        EXPECT_EQ(later.start({"/videos/clip.avi"}), SingleInstance::Role::Alone);
        EXPECT_TRUE(QFile::exists(path)) << "a live window's socket was removed";
    }
}

// A crashed window leaves its socket: nobody listens there, so the next
// start takes the address.
TEST_F(SingleInstanceTest, ACrashedWindowsSocketIsTakenOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("reelshift.socket");
    const int left = listeningSocket(own(path));
    ASSERT_GE(left, 0);
    ::close(left); // the file stays, with nobody behind it

    SingleInstance next(path);
    EXPECT_EQ(next.start({}), SingleInstance::Role::First);
    EXPECT_TRUE(next.listening());
}

// Only a folder of the user's own that nobody else may enter, and not a link
// to one, holds the socket.
TEST_F(SingleInstanceTest, OnlyAFolderOfTheUsersOwnIsPrivate)
{
    QTemporaryDir root;
    const QString privateOne = makeFolder(root.filePath("private"), 0700);
    ASSERT_FALSE(privateOne.isEmpty());
    EXPECT_TRUE(SingleInstance::isPrivateFolder(privateOne));

    ASSERT_EQ(::symlink(own(privateOne).c_str(), own(root.filePath("link")).c_str()), 0);
    QFile file(root.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ::chmod(own(file.fileName()).c_str(), 0700);
    const struct {
        const char* what;
        QString path;
    } refused[] = {
        {"group may read", makeFolder(root.filePath("g"), 0740)},
        {"others may enter", makeFolder(root.filePath("o"), 0701)},
        {"everyone may write", makeFolder(root.filePath("w"), 0777)},
        {"a link to a private folder", root.filePath("link")},
        {"a file", file.fileName()},
        {"missing", root.filePath("missing")},
        {"relative", QStringLiteral("private")},
        {"empty", QString()},
    };
    for (const auto& folder : refused)
        EXPECT_FALSE(SingleInstance::isPrivateFolder(folder.path)) << folder.what;

    std::string why;
    if (!AsNobody::possible(why))
        GTEST_SKIP() << "another account's folder not tried: " << why;
    const QString theirs = makeFolder(root.filePath("theirs"), 0700);
    ASSERT_EQ(::chown(own(theirs).c_str(), AsNobody::uid(), AsNobody::gid()), 0);
    EXPECT_FALSE(SingleInstance::isPrivateFolder(theirs)) << "another account's";
}

// The runtime folder when it is private; else a folder of the user's own in
// the shared one, made for the user alone; each display a socket of its own.
TEST_F(SingleInstanceTest, TheSocketIsInTheRuntimeFolderOrOneMadeForTheUser)
{
    QTemporaryDir root;
    const QString runtime = makeFolder(root.filePath("runtime"), 0700);
    const QString shared = makeFolder(root.filePath("tmp"), 01777);
    ASSERT_FALSE(runtime.isEmpty());
    ASSERT_FALSE(shared.isEmpty());
    const QString mine = QStringLiteral("%1/reelshift-%2").arg(shared).arg(::geteuid());

    EXPECT_EQ(SingleInstance::nameIn(runtime, shared, ":0"), runtime + "/reelshift-_0.socket");
    EXPECT_EQ(SingleInstance::nameIn(runtime, shared, "wayland-1"), runtime + "/reelshift-wayland-1.socket");
    EXPECT_EQ(SingleInstance::nameIn(runtime, shared, "../../x"), runtime + "/reelshift-.._.._x.socket");
    EXPECT_EQ(SingleInstance::nameIn(runtime, shared, ""), runtime + "/reelshift.socket");
    EXPECT_FALSE(QFileInfo::exists(mine));

    ASSERT_EQ(::chmod(own(runtime).c_str(), 0755), 0);
    for (const QString& unusable : {QString(), runtime, QStringLiteral("relative")}) {
        EXPECT_EQ(SingleInstance::nameIn(unusable, shared, ""), mine + "/reelshift.socket") << unusable.toStdString();
        EXPECT_TRUE(SingleInstance::isPrivateFolder(mine));
    }
    // One that became reachable by others is not used.
    ASSERT_EQ(::chmod(own(mine).c_str(), 0711), 0);
    EXPECT_EQ(SingleInstance::nameIn(QString(), shared, ""), QString());
}

// Another account that listens first on every name and folder the program
// could use gets nothing, and no start of the user's ends without a window.
TEST_F(AnotherAccountTest, ListeningFirstGetsNothing)
{
    QTemporaryDir root;
    ASSERT_EQ(::chmod(own(root.path()).c_str(), 0755), 0);
    const QString shared = makeFolder(root.filePath("tmp"), 01777); // as /tmp
    const QString theirRuntime = makeFolder(root.filePath("runtime"), 0700);
    ASSERT_EQ(::chown(own(theirRuntime).c_str(), AsNobody::uid(), AsNobody::gid()), 0);
    const QString mine = QStringLiteral("%1/reelshift-%2").arg(shared).arg(::geteuid());
    const std::vector<std::string> names{
        own(theirRuntime + "/reelshift.socket"), own(theirRuntime + "/reelshift-_0.socket"),
        own(shared + "/reelshift.socket"),       own(shared + "/reelshift-_0.socket"),
        own(mine + "/reelshift.socket"),         own(mine + "/reelshift-_0.socket"),
    };
    const QStringList files{QStringLiteral("/home/user/private/clip.avi")};

    {
        SCOPED_TRACE("they made the user's folder in the shared one too");
        Squatter squatter({own(mine)}, names);
        ASSERT_TRUE(squatter.listening());
        EXPECT_EQ(SingleInstance::nameIn(theirRuntime, shared, ":0"), QString());
        for (const QString& name : {SingleInstance::nameIn(theirRuntime, shared, ":0"), SingleInstance::nameIn(QString(), shared, "")}) {
            SingleInstance start(name);
            EXPECT_EQ(start.start(files), SingleInstance::Role::Alone);
        }
        EXPECT_EQ(squatter.stop(), std::make_pair(0, 0L));
        for (const std::string& name : names)
            EXPECT_TRUE(QFile::exists(QFile::decodeName(name.c_str()))) << name << " was removed";
        // The user's window never uses their folder; the test takes it away.
        for (const std::string& name : names)
            ::unlink(name.c_str());
        ASSERT_EQ(::rmdir(own(mine).c_str()), 0);
    }
    {
        SCOPED_TRACE("their runtime folder; the shared one free");
        std::vector<std::string> theirs(names.begin(), names.begin() + 4);
        Squatter squatter({}, theirs);
        ASSERT_TRUE(squatter.listening());
        const QString name = SingleInstance::nameIn(theirRuntime, shared, ":0");
        EXPECT_EQ(name, mine + "/reelshift-_0.socket");
        SingleInstance first(name);
        EXPECT_EQ(first.start(files), SingleInstance::Role::First);
        EXPECT_EQ(laterStart(name, files), SingleInstance::Role::HandedOver);
        EXPECT_EQ(squatter.stop(), std::make_pair(0, 0L));
    }
}

// The window hears only its own user: another account that reaches its
// socket (here in a folder open to all) is cut off unheard, and the window
// goes on taking the user's later starts.
TEST_F(AnotherAccountTest, TheWindowRefusesItsStart)
{
    QTemporaryDir root;
    const QString name = nameInOpenFolder(root);
    ASSERT_FALSE(name.isEmpty());
    SingleInstance first(name);
    ASSERT_EQ(first.start({}), SingleInstance::Role::First);
    ASSERT_EQ(::chmod(own(name).c_str(), 0777), 0); // as a socket others could reach
    QStringList arrived;
    int arrivals = 0;
    QObject::connect(&first, &SingleInstance::filesArrived, [&](const QStringList& files) {
        arrived = files;
        ++arrivals;
    });

    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << QStringList{QStringLiteral("/etc/shadow")};
    const std::string path = own(name);
    // Exit code: 0 cut off unanswered, 1 answered, 2 could not connect.
    AsNobody stranger([&] {
        const int fd = connectedSocket(path);
        if (fd < 0)
            return 2;
        [[maybe_unused]] const ssize_t sent = ::write(fd, message.constData(), std::size_t(message.size()));
        pollfd in{fd, POLLIN, 0};
        char word = 0;
        const bool answered = ::poll(&in, 1, 5000) > 0 && ::read(fd, &word, 1) == 1;
        return answered ? 1 : 0;
    });
    EXPECT_EQ(stranger.waitServing(), 0);
    EXPECT_EQ(arrivals, 0);

    const QStringList files{QStringLiteral("/videos/clip.avi")};
    EXPECT_EQ(laterStart(name, files), SingleInstance::Role::HandedOver);
    EXPECT_EQ(arrived, files);
}

// A start that reaches another account's window (here a socket in a folder
// open to all) tells it nothing, and opens its own.
TEST_F(AnotherAccountTest, AStartTellsItsWindowNothing)
{
    QTemporaryDir root;
    const QString name = nameInOpenFolder(root);
    ASSERT_FALSE(name.isEmpty());
    Squatter theirs({}, {own(name)});
    ASSERT_TRUE(theirs.listening());
    ASSERT_EQ(::chmod(own(name).c_str(), 0777), 0);

    SingleInstance start(name);
    EXPECT_EQ(start.start({QStringLiteral("/home/user/private/clip.avi")}), SingleInstance::Role::Alone);
    EXPECT_FALSE(start.listening());
    EXPECT_EQ(theirs.stop(), std::make_pair(1, 0L));
    EXPECT_TRUE(QFile::exists(name)) << "their socket was removed";
}
#endif
