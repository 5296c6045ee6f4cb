// A later start hands its files to the open window only when that window says
// it has them; otherwise it opens its own rather than lose them.
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
};

} // namespace

// The open window listens; a later start (its own thread here, its own
// process in life) gives it the files and is told it may end.
TEST_F(SingleInstanceTest, ALaterStartHandsItsFilesToTheFirst)
{
    QTemporaryDir folder;
    const QString name = uniqueName(folder);

    SingleInstance first(name);
    ASSERT_EQ(first.start({}), SingleInstance::Role::First);
    QStringList arrived;
    QObject::connect(&first, &SingleInstance::filesArrived, [&](const QStringList& files) { arrived = files; });

    const QStringList files{QStringLiteral("C:/videos/clip one.avi"), QString::fromUtf8("/видео/клип.mp4")};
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
    EXPECT_EQ(role, int(SingleInstance::Role::HandedOver));
    EXPECT_EQ(arrived, files);
}

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// A window on its way out: it takes the connection, reads what comes and
// drops it without a word.
class DroppingServer {
public:
    explicit DroppingServer(const QString& path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
        m_ready = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(m_fd, 1) == 0;
        if (m_ready)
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
    bool ready() const { return m_ready; }

private:
    int m_fd = -1;
    bool m_ready = false;
    std::thread m_thread;
};

} // namespace

TEST_F(SingleInstanceTest, FilesNobodyTookAreNotCountedAsHandedOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("reelshift.socket");
    {
        DroppingServer closing(path);
        ASSERT_TRUE(closing.ready());
        SingleInstance later(path);
        EXPECT_EQ(later.start({"/videos/clip.avi"}), SingleInstance::Role::First);
    }
}
#endif
