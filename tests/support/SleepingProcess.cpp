/*
 * Copies the fake tool to the given path, runs the copy with a ten-minute sleep, and kills and
 * reaps it on destruction.
 */
#include "SleepingProcess.h"

#include "TestProgramFolder.h"

#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

SleepingProcess::SleepingProcess(const std::string& path)
{
    std::filesystem::copy_file(fakeToolPath(), path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::string sleep = "FAKE_TOOL_SLEEP_MS=600000";
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    char* envp[] = {sleep.data(), nullptr};
    if (posix_spawn(&m_pid, path.c_str(), nullptr, nullptr, argv, envp) != 0)
        m_pid = 0;
}

SleepingProcess::~SleepingProcess()
{
    // A pid of 0 must not reach kill, which would signal the test's whole process group.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}
