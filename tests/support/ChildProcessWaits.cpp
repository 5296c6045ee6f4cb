// The waits of ChildProcesses.h that only poll what each backend reports.
#include "ChildProcesses.h"

#include <chrono>
#include <thread>

bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool waitUntilEnded(pid_t pid)
{
    return eventually([pid] { return hasEnded(pid); });
}
