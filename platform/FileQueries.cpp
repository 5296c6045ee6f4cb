/*
 * Answers questions about paths on POSIX through stat() and lstat(), and makes single folders. An
 * empty path is turned down before any system call, with the same result as a failed one.
 */
#include "FileQueries.h"

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

std::string shortPath(const std::string& longPath)
{
    // POSIX has no short names: an existing path is its own short form.
    struct stat st;
    if (longPath.empty() || ::stat(longPath.c_str(), &st) != 0)
        return std::string();
    return longPath;
}

bool isRegularFile(const std::string& path)
{
    struct stat st;
    // stat() follows links, so a link to a file counts as a file.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string storedName(const std::string& path)
{
    struct stat st;
    // lstat() looks at a link itself, so one whose target is gone still has a name.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0)
        return std::string();
    std::string trimmed = path;
    // /a/b/ is cut to /a/b and gives b; a lone / is kept.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos)
        return trimmed;
    if (trimmed.size() == 1)
        return trimmed; // the root names itself
    return trimmed.substr(slash + 1);
}

bool makeDirectory(const std::string& path)
{
    // The process's umask takes bits off 0777. A folder that is already there counts as a failure.
    return !path.empty() && ::mkdir(path.c_str(), 0777) == 0;
}

} // namespace platform
