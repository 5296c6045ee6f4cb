#include "ChildProcesses.h"

#include <chrono>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

std::vector<pid_t> childProcesses()
{
    std::vector<pid_t> children;
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return children;
    while (dirent* e = ::readdir(tasks)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream in(std::string("/proc/self/task/") + e->d_name + "/children");
        pid_t pid;
        while (in >> pid)
            children.push_back(pid);
    }
    ::closedir(tasks);
    return children;
}

char processState(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return 0;
    const auto close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size())
        return 0;
    return line[close + 2];
}

namespace {
template <typename Pred>
bool waitFor(Pred done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
} // namespace

bool waitUntilChildrenEnded()
{
    return waitFor([] {
        for (pid_t pid : childProcesses()) {
            const char s = processState(pid);
            if (s != 0 && s != 'Z' && s != 'X')
                return false;
        }
        return true;
    });
}

int zombieChildren()
{
    int n = 0;
    for (pid_t pid : childProcesses())
        if (processState(pid) == 'Z')
            ++n;
    return n;
}

bool waitUntilNoZombieChildren()
{
    return waitFor([] { return zombieChildren() == 0; });
}

bool waitUntilEnded(pid_t pid)
{
    return waitFor([pid] {
        const char s = processState(pid);
        return s == 0 || s == 'Z' || s == 'X';
    });
}
