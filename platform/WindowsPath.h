#pragma once

#include <string>

namespace platform {

// Windows paths: whether one is absolute, on a drive ("C:\\", "C:/") or a
// share ("\\\\server\\share"). A drive-relative "C:name" or a rooted "\\name" is not.
inline bool isAbsoluteWindowsPath(const std::string& path)
{
    const bool drive = path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    const bool unc = path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
    return drive || unc;
}

} // namespace platform
