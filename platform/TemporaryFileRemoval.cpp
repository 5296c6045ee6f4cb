#include "TemporaryFileRemoval.h"

#include "TemporaryName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void removeTemporaryFiles(const std::string& destination, unsigned long processId)
{
    const std::size_t nameStart = fileNameStart(destination);
    const std::string name = destination.substr(nameStart);
    const std::string folder = nameStart == 0 ? std::string(".") : destination.substr(0, nameStart);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    // Looked at and removed relative to the folder opened, never by a path
    // that could have come to lead elsewhere meanwhile.
    const int folderFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name, name, processId))
            continue;
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace platform
