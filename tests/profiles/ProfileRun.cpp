/*
 * Connects a converter, its fake host and a tool that writes down its arguments, and drives the
 * converter by hand. The constructor names the record file in the environment and hooks up the
 * counters; runToComplete then ticks the timer, and recordedArguments reads the file back line by
 * line.
 */
#include "ProfileRun.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

ProfileRun::ProfileRun()
    : m_record(folder.file("arguments.txt"))
{
    // The converter starts the tool with this process's environment.
    ::setenv("FAKE_TOOL_RECORD", m_record.c_str(), 1);
    avc.OnComplete([this] { ++completes; });
    avc.OnErrorEvent([this](const std::string& message) { errors.push_back(message); });
    host.avc = &avc;
}

ProfileRun::~ProfileRun()
{
    ::unsetenv("FAKE_TOOL_RECORD");
}

bool ProfileRun::runToComplete()
{
    // Waiting for a change from the count at entry, not for a fixed number, lets one test call
    // this after each of several runs.
    const int before = completes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (completes == before) {
        if (!timer.tick() || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<std::string> ProfileRun::recordedArguments() const
{
    std::vector<std::string> result;
    std::istringstream in(readFile(m_record));
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string word; std::getline(in, word, ' ');)
        result.push_back(word);
    return result;
}
