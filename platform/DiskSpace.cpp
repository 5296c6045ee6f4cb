#include "DiskSpace.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace platform {

DiskSpace diskSpace(const std::string& folder)
{
    DiskSpace space;
    struct statvfs fs;
    struct stat st;
    if (folder.empty() || ::statvfs(folder.c_str(), &fs) != 0 || ::stat(folder.c_str(), &st) != 0)
        return space;
    space.known = true;
    // f_bavail: what is left to an unprivileged user, without root's reserve.
    space.freeBytes = std::uint64_t(fs.f_bavail) * std::uint64_t(fs.f_frsize);
    space.drive = std::to_string(std::uint64_t(st.st_dev));
    return space;
}

} // namespace platform
