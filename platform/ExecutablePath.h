#pragma once

#include <string>

namespace platform {

// Windows build only: the full path of this process's executable (UTF-8);
// empty when the system cannot say.
std::string executablePath();

// The folder of that executable, without a trailing separator except at a
// drive's root ("C:\\"); empty when the system cannot say.
std::string executableFolder();

} // namespace platform
