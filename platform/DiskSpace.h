#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The room left on the drive that holds a folder, for the user who asks.
struct DiskSpace {
    bool known = false;         // false when the folder cannot be looked at
    std::uint64_t freeBytes = 0;
    std::string drive;          // names the drive: equal for two folders on one drive
};

// The folder's drive and its free space (what this user may still write).
DiskSpace diskSpace(const std::string& folder);

} // namespace platform
