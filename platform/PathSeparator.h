#pragma once

namespace platform {

// Joins a folder and a name. A folder that already ends in the separator
// still gets one more.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

} // namespace platform
