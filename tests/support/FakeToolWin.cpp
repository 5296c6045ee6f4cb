// The fake tool of FakeTool.cpp as a Windows program, driven by the same
// environment variables. A stop request reaches it as it reaches the real
// tool, through the event named by its process id; FAKE_TOOL_IGNORE_TERM
// makes it deaf to that. The child of FAKE_TOOL_CHILD_PID inherits the output
// pipe, like a real encoder, and hears its parent's stop event too, as a POSIX
// child hears the stop sent to its process group. FAKE_TOOL_LOG and the
// ".fake" file beside the source work as there.
#include "FakeToolSourceSettings.h"
#include "platform/CommandLineSplit.h"
#include "platform/ExecutablePath.h"
#include "platform/ToolStopEvent.h"
#include "platform/WideText.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The exit code of a run ended by a stop request, as a shell reports SIGTERM.
constexpr int kStoppedExitCode = 128 + 15;

long envNumber(const char* name, long fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

void writeAtomically(const char* path, const std::string& text)
{
    const std::string tmp = std::string(path) + ".tmp";
    if (FILE* f = std::fopen(tmp.c_str(), "wb")) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
        // A test reading the file at that moment holds it open without
        // sharing its deletion: the replace fails until it has read.
        for (int attempt = 0; attempt < 2000 && !::MoveFileExA(tmp.c_str(), path, MOVEFILE_REPLACE_EXISTING);
             ++attempt)
            ::Sleep(1);
    }
}

HANDLE openStopEvent(unsigned long processId)
{
    const std::wstring name = platform::toWide(platform::toolStopEventName(processId));
    return ::OpenEventW(SYNCHRONIZE, FALSE, name.c_str());
}

// Sleeps, or less when the stop event is set; true when it was.
bool sleepUnlessStopped(HANDLE stop, DWORD milliseconds)
{
    if (!stop) {
        ::Sleep(milliseconds);
        return false;
    }
    return ::WaitForSingleObject(stop, milliseconds) == WAIT_OBJECT_0;
}

// A long-sleeping copy of this program that keeps the inherited output pipe.
unsigned long startChild(bool listens)
{
    const std::wstring self = platform::toWide(platform::executablePath());
    std::wstring line = L"\"" + self + L"\" --child " + std::to_wstring(listens ? ::GetCurrentProcessId() : 0);
    line.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // At the tool's own priority class, as the real tool starts FFmpeg.
    const DWORD flags = DETACHED_PROCESS | ::GetPriorityClass(::GetCurrentProcess());
    if (!::CreateProcessW(self.c_str(), line.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr, &startup,
                          &info))
        return 0;
    ::CloseHandle(info.hThread);
    ::CloseHandle(info.hProcess);
    return info.dwProcessId;
}

// The ".fake" file beside the source (the value after -i).
void applySourceSettings(const std::vector<std::string>& args)
{
    for (std::size_t i = 1; i + 1 < args.size(); ++i) {
        if (args[i] != "-i")
            continue;
        FILE* in = ::_wfopen(platform::toWide(args[i + 1] + ".fake").c_str(), L"rb");
        if (!in)
            return;
        std::string text;
        char buffer[512];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            text.append(buffer, n);
        std::fclose(in);
        for (const auto& [name, value] : fakeToolSourceSettings(text))
            ::_putenv_s(name.c_str(), value.c_str());
        return;
    }
}

// One line per run, the arguments after the program tab-separated, in one
// appending write so that lines of runs at once never mix.
void appendRunLine(const char* path, const std::vector<std::string>& args)
{
    std::string line;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (i > 1)
            line += '\t';
        line += args[i];
    }
    line += '\n';
    const HANDLE file = ::CreateFileW(platform::toWide(path).c_str(), FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    ::WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    ::CloseHandle(file);
}

} // namespace

int main()
{
    // Split as the real tool splits it.
    const std::vector<std::string> args = platform::splitProgramCommandLine(platform::fromWide(::GetCommandLineW()));

    if (args.size() == 3 && args[1] == "--child") {
        const unsigned long parent = std::strtoul(args[2].c_str(), nullptr, 10);
        sleepUnlessStopped(parent ? openStopEvent(parent) : nullptr, 600 * 1000);
        return 0;
    }

    // The window reads each queued file's details through the tool: the
    // stand-in reads none, at once, and leaves no trace of a run.
    if (args.size() == 3 && args[1] == "-probe") {
        std::fputs("error: the stand-in tool reads no details\n", stdout);
        return 1;
    }

    applySourceSettings(args);
    if (const char* log = std::getenv("FAKE_TOOL_LOG"))
        appendRunLine(log, args);

    const bool listens = std::getenv("FAKE_TOOL_IGNORE_TERM") == nullptr;
    const HANDLE stop = listens ? openStopEvent(::GetCurrentProcessId()) : nullptr;
    if (const char* record = std::getenv("FAKE_TOOL_RECORD")) {
        std::string text;
        for (const std::string& a : args)
            text += a + '\n';
        writeAtomically(record, text);
    }

    if (const char* pidFile = std::getenv("FAKE_TOOL_CHILD_PID"))
        writeAtomically(pidFile, std::to_string(startChild(listens)));

    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (const char* text = std::getenv("FAKE_TOOL_TEXT")) {
        for (DWORD left = static_cast<DWORD>(std::strlen(text)); left > 0;) {
            DWORD written = 0;
            if (!::WriteFile(output, text, left, &written, nullptr) || written == 0)
                break;
            text += written;
            left -= written;
        }
    }

    long bytes = envNumber("FAKE_TOOL_BYTES", 0);
    char block[512];
    std::memset(block, 'x', sizeof block);
    while (bytes > 0) {
        const DWORD n = bytes < static_cast<long>(sizeof block) ? static_cast<DWORD>(bytes) : sizeof block;
        DWORD written = 0;
        if (!::WriteFile(output, block, n, &written, nullptr) || written == 0)
            break;
        bytes -= static_cast<long>(written);
    }

    const long sleepMs = envNumber("FAKE_TOOL_SLEEP_MS", 0);
    if (sleepMs > 0 && sleepUnlessStopped(stop, static_cast<DWORD>(sleepMs)))
        return kStoppedExitCode;
    return static_cast<int>(envNumber("FAKE_TOOL_EXIT", 0));
}
