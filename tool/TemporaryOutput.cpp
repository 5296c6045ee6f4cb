#include "TemporaryOutput.h"

#include "ToolError.h"
#include "Translation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

TemporaryOutput::TemporaryOutput(const std::string& destination)
    : m_destination(destination)
{
    const std::size_t slash = destination.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : destination.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? destination : destination.substr(slash + 1);
    const std::string extension = extensionOf(name);
    // Short enough that the added parts still fit a file name.
    const std::string stem = name.substr(0, std::min<std::size_t>(name.size() - extension.size(), 200));
    // The extension stays last so the format can still be told from the name.
    std::string ownName = "." + stem + ".part-XXXXXX" + name.substr(name.size() - extension.size());
    // Image muxers read "%d" in a name as a frame number and would write
    // other files than this one.
    std::replace(ownName.begin(), ownName.end(), '%', '_');
    std::string pattern = folder + (slash == std::string::npos ? "/" : "") + ownName;
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemps(buffer.data(), static_cast<int>(extension.size()));
    if (fd < 0)
        throw ToolError(ExitConversionFailed, "cannot write beside " + destination + ": " + std::strerror(errno));
    // mkstemps makes the file private; the result should look like any new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    m_path = buffer.data();
}

TemporaryOutput::~TemporaryOutput()
{
    remove();
}

void TemporaryOutput::moveToDestination(bool replace)
{
    int result;
    if (replace) {
        result = std::rename(m_path.c_str(), m_destination.c_str());
    } else {
        // link() fails when the destination exists, so nothing is overwritten.
        result = link(m_path.c_str(), m_destination.c_str());
        if (result == 0)
            unlink(m_path.c_str());
    }
    if (result != 0)
        throw ToolError(ExitConversionFailed, "cannot write " + m_destination + ": " + std::strerror(errno));
    m_path.clear();
}

void TemporaryOutput::remove()
{
    if (!m_path.empty()) {
        unlink(m_path.c_str());
        m_path.clear();
    }
}
