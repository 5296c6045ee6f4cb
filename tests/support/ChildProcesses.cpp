/*
 * Reads the state of this process's children from Linux's /proc, afresh on every call, so a child
 * may vanish between being listed and being examined. The child list comes from the threads' own
 * entries, and state and parent come from one shared parser of the stat line. The waits poll these
 * readings through eventually() and collect no child themselves.
 */
#include "ChildProcesses.h"

#include <chrono>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sstream>
#include <string>
#include <thread>

std::vector<pid_t> childProcesses()
{
    std::vector<pid_t> children;
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return children;
    // The kernel lists children under the thread that started them, so every thread's list is
    // read.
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

std::vector<pid_t> conversionProcesses()
{
    std::vector<pid_t> converting;
    for (const pid_t pid : childProcesses()) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
        std::string program, first;
        // Arguments in cmdline end with a NUL byte. A zombie's cmdline is empty, so first stays
        // empty and the child still counts as converting.
        std::getline(in, program, '\0');
        std::getline(in, first, '\0');
        if (first != "-probe")
            converting.push_back(pid);
    }
    return converting;
}

namespace {

// The fields of /proc/<pid>/stat after the command name: the state first.
std::vector<std::string> statFields(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return {};
    // The command name may itself hold spaces or parentheses, so the last ')' ends it: "42 (a) b)
    // S 7" gives "S", "7".
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return {};
    std::istringstream rest(line.substr(close + 1));
    std::vector<std::string> fields;
    for (std::string f; rest >> f;)
        fields.push_back(f);
    return fields;
}

} // namespace

char processState(pid_t pid)
{
    const auto fields = statFields(pid);
    return fields.empty() || fields[0].empty() ? 0 : fields[0][0];
}

bool hasEnded(pid_t pid)
{
    const char s = processState(pid);
    return s == 0 || s == 'Z' || s == 'X';
}

pid_t parentOf(pid_t pid)
{
    const auto fields = statFields(pid);
    // The parent's id follows the state.
    return fields.size() > 1 ? static_cast<pid_t>(std::stol(fields[1])) : 0;
}

bool waitUntilChildrenEnded()
{
    return eventually([] {
        for (pid_t pid : childProcesses())
            if (!hasEnded(pid))
                return false;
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
    return eventually([] { return zombieChildren() == 0; });
}
