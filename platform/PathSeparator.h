#pragma once

namespace platform {

// Joins a folder and a name. A folder that already ends in the separator
// still gets one more.
inline constexpr char kPathSeparator = '/';

} // namespace platform
