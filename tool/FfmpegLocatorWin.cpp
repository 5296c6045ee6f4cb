/*
 * Windows search for ffmpeg.exe, first in the tool's own folder and then through the PATH entries
 * in order. Paths are handled as std::string and widened only for the system calls. An unset PATH
 * reads as empty text, which yields no usable entry, so the search ends with an empty result.
 */
#include "FfmpegLocator.h"

#include "platform/ExecutablePath.h"
#include "platform/WideText.h"
#include "platform/WindowsPath.h"

#include <windows.h>

namespace {

bool isFile(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(platform::toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string joined(const std::string& folder, const std::string& name)
{
    // A folder such as "C:\" already ends in a separator and gets no second one.
    const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    return folder + (separated ? "" : "\\") + name;
}

std::string environmentPath()
{
    // The first call counts the terminating null and the second does not: for "C:\bin" size is 7
    // and length 6, so the resize drops the null. A length not below size means the value grew
    // between the calls and was not copied; the text is then emptied.
    const DWORD size = ::GetEnvironmentVariableW(L"PATH", nullptr, 0);
    if (size == 0)
        return std::string();
    std::wstring value(size, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(L"PATH", value.data(), size);
    value.resize(length < size ? length : 0);
    return platform::fromWide(value);
}

} // namespace

std::string toolFolder()
{
    return platform::executableFolder();
}

std::string locateFfmpeg()
{
    const std::string folder = toolFolder();
    if (!folder.empty() && isFile(joined(folder, "ffmpeg.exe")))
        return joined(folder, "ffmpeg.exe");

    const std::string searchPath = environmentPath();
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(';', start);
        if (end == std::string::npos)
            end = searchPath.size();
        std::string entry = searchPath.substr(start, end - start);
        // Entries may be quoted; the current folder (a relative or empty
        // entry) is not a place to run programs from.
        if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"')
            entry = entry.substr(1, entry.size() - 2);
        if (platform::isAbsoluteWindowsPath(entry) && isFile(joined(entry, "ffmpeg.exe")))
            return joined(entry, "ffmpeg.exe");
        start = end + 1;
    }
    return std::string();
}
