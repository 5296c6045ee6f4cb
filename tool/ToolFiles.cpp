/*
 * Answers questions about paths through POSIX calls. Each function asks the file system afresh and
 * keeps nothing between calls, and a failed call comes back as a return value.
 */
#include "ToolFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolFiles {

Kind kindOf(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return Kind::Missing;
    // Whatever is not a folder counts as a file here, a device or a pipe included.
    return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::File;
}

std::string unreadableReason(const std::string& path, bool* denied)
{
    if (denied)
        *denied = false;
    if (access(path.c_str(), R_OK) == 0)
        return std::string();
    // Copied at once, since a later library call may overwrite errno.
    const int error = errno;
    if (denied)
        *denied = error == EACCES || error == EPERM;
    return std::strerror(error);
}

bool isSameFile(const std::string& first, const std::string& second)
{
    struct stat a {};
    struct stat b {};
    // Inode numbers repeat across file systems, so the device must match too. stat() follows
    // symbolic links, which makes a link equal to its target.
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
}

bool isNonEmptyFile(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

bool copyModificationTime(const std::string& from, const std::string& to)
{
    struct stat info {};
    if (stat(from.c_str(), &info) != 0)
        return false;
    // The access time is left as it is: only the date people sort by moves.
    const timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    return utimensat(AT_FDCWD, to.c_str(), times, 0) == 0;
}

} // namespace toolFiles
