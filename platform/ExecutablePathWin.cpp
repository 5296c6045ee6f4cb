/*
 * Asks Windows for the path of this process's executable and cuts the folder out of it; when the
 * query fails, both functions return an empty text.
 */
#include "ExecutablePath.h"

#include "WideText.h"

#include <windows.h>

namespace platform {

std::string executablePath()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::string();
        if (length < buffer.size()) {
            buffer.resize(length);
            return fromWide(buffer);
        }
        buffer.resize(buffer.size() * 2); // cut short: a longer path
    }
}

std::string executableFolder()
{
    const std::string self = executablePath();
    const std::size_t separator = self.find_last_of("\\/");
    if (separator == std::string::npos)
        return std::string();
    // At a drive's root the separator stays: C:\app.exe gives C:\, since C: alone would mean the
    // current folder on that drive.
    return separator == 2 && self[1] == ':' ? self.substr(0, 3) : self.substr(0, separator);
}

} // namespace platform
