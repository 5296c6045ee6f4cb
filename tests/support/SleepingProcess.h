#pragma once

#include <string>
#include <sys/types.h>

// A copy of the fake tool under another file name, started by the test itself
// (not through the converter) and asleep until the object goes.
class SleepingProcess {
public:
    explicit SleepingProcess(const std::string& path);
    ~SleepingProcess(); // ends the process
    SleepingProcess(const SleepingProcess&) = delete;
    SleepingProcess& operator=(const SleepingProcess&) = delete;

    // 0 when it could not be started.
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = 0;
    void* m_handle = nullptr;
};
