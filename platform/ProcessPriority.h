#pragma once

#include <cstdint>

namespace platform {

// Lowers a running process (and what it starts from then on, which inherits
// it) to background priority: nice 10 on POSIX, or the caller's own when
// that is lower still; below normal on Windows. False when it cannot.
bool lowerProcessPriority(std::int64_t processId);

} // namespace platform
