/*
 * Reserves a uniquely named file beside the destination, to be filled by path and then renamed or
 * linked into place. The path doubles as the mark of ownership: while it is set, the file is this
 * object's to delete, and a successful move clears it.
 */
#include "TemporaryOutput.h"

#include "ToolError.h"
#include "Translation.h"

#include "platform/TemporaryName.h"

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
    const std::size_t nameStart = platform::fileNameStart(destination);
    const std::string folder = nameStart == 0 ? std::string("./") : destination.substr(0, nameStart);
    const std::string name = destination.substr(nameStart);
    // mkstemps fills in the X's and keeps the extension after them.
    const std::string letters(platform::kTemporaryNameLetters, 'X');
    const std::string pattern = folder + platform::temporaryName(name, static_cast<unsigned long>(getpid()), letters);
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // The chosen name is written back into the buffer, hence the mutable copy with its closing
    // null; the suffix length tells which end to leave alone.
    const int fd = mkstemps(buffer.data(), static_cast<int>(extensionOf(name).size()));
    if (fd < 0)
        throw ToolError(ExitConversionFailed, "cannot write beside " + destination + ": " + std::strerror(errno));
    // mkstemps makes the file private; the result should look like any new file.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so the old one goes back at once; 022 gives mode
    // 0644.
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
    // On failure the path stays set, so the destructor still removes the file.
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
