// A later start hands its files to the open window only when that window says
// it has them; otherwise it opens its own rather than lose them.
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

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

TEST(SingleInstance, FilesNobodyTookAreNotCountedAsHandedOver)
{
    int argc = 1;
    char name[] = "app_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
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
