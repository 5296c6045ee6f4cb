/*
 * Finds the ffmpeg program on a system with /proc, trying the tool's own folder before the folders
 * on PATH. The tool's folder comes from the running executable's link, so the working folder has
 * no influence. An empty text stands for failure in both public functions, and locateFfmpeg then
 * simply moves on to PATH.
 */
#include "FfmpegLocator.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isExecutableFile(const std::string& path)
{
    // Directories can pass the X_OK test too, hence the check for a regular file; stat follows
    // symbolic links, so a link to a program is accepted.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

} // namespace

std::string toolFolder()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    // readlink writes no terminating null, so the length it returns sets the end of the text.
    const std::string self(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = self.find_last_of('/');
    return slash == 0 ? std::string("/") : self.substr(0, slash);
}

std::string locateFfmpeg()
{
    const std::string folder = toolFolder();
    if (!folder.empty()) {
        const std::string beside = folder + (folder == "/" ? "" : "/") + "ffmpeg";
        if (isExecutableFile(beside))
            return beside;
    }

    const char* path = std::getenv("PATH");
    const std::string searchPath = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The last entry has no colon after it: in "/usr/bin:/bin" (13 characters) it ends at 13,
    // start becomes 14 and the loop stops.
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string::npos)
            end = searchPath.size();
        const std::string entry = searchPath.substr(start, end - start);
        // An empty entry would mean the current folder: not a place to run programs from.
        if (!entry.empty() && entry[0] == '/') {
            const std::string candidate = entry + "/ffmpeg";
            if (isExecutableFile(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return std::string();
}
