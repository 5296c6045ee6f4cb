/*
 * Answers which folder the program runs from: a folder set earlier wins, otherwise the target of
 * /proc/self/exe is cut at its last slash on each call.
 */
#include "ProgramFolder.h"

#include <climits>
#include <unistd.h>

namespace platform {
namespace {

std::string& overrideFolder()
{
    static std::string folder;
    return folder;
}

std::string withoutTrailingSeparator(std::string folder)
{
    // The size check keeps the root: "/" stays "/", while "/opt/app//" becomes "/opt/app".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string executableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n <= 0)
        return std::string();
    // readlink() writes no terminating NUL, so the length it returned bounds the text.
    std::string path(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace

std::string programFolder()
{
    if (!overrideFolder().empty())
        return overrideFolder();
    return executableFolder();
}

void setProgramFolder(const std::string& folder)
{
    overrideFolder() = folder.empty() ? std::string() : withoutTrailingSeparator(folder);
}

} // namespace platform
