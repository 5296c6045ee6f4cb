#include "ProgramFolder.h"

#include "WideText.h"

#include <windows.h>

namespace platform {
namespace {

std::string& overrideFolder()
{
    static std::string folder;
    return folder;
}

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

// The length of the part that keeps its separator: "C:\" or "\".
std::size_t rootLength(const std::string& folder)
{
    if (folder.size() >= 3 && folder[1] == ':' && isSeparator(folder[2]))
        return 3;
    return 1;
}

std::string withoutTrailingSeparator(std::string folder)
{
    while (folder.size() > rootLength(folder) && isSeparator(folder.back()))
        folder.pop_back();
    return folder;
}

std::string executableFolder()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::string();
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(buffer.size() * 2); // cut short: a longer path
    }
    const std::string path = fromWide(buffer);
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return std::string();
    return withoutTrailingSeparator(path.substr(0, separator + 1));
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
