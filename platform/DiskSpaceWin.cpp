#include "DiskSpace.h"

#include "WideText.h"

#include <windows.h>

#include <cwctype>
#include <vector>

namespace platform {

DiskSpace diskSpace(const std::string& folder)
{
    DiskSpace space;
    if (folder.empty())
        return space;
    const std::wstring wide = toWide(folder);
    ULARGE_INTEGER available;
    if (!::GetDiskFreeSpaceExW(wide.c_str(), &available, nullptr, nullptr))
        return space;
    space.known = true;
    space.freeBytes = available.QuadPart;
    // The volume's root ("C:\", "\\server\share\", a mounted folder) names
    // the drive; case does not tell two apart.
    std::vector<wchar_t> root(wide.size() + MAX_PATH + 2);
    std::wstring drive = ::GetVolumePathNameW(wide.c_str(), root.data(), DWORD(root.size())) ? std::wstring(root.data())
                                                                                            : wide;
    for (wchar_t& c : drive)
        c = wchar_t(std::towlower(c));
    space.drive = fromWide(drive);
    return space;
}

} // namespace platform
