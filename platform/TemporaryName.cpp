/*
 * Builds hidden temporary file names from a file name, a process id and some letters, and
 * recognises them again. isTemporaryName() gets its pattern from temporaryName() and so follows a
 * change of format, while looksLikeTemporaryName() parses the form by itself and must be kept in
 * step by hand.
 */
#include "TemporaryName.h"

#include <algorithm>

namespace platform {
namespace {

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::size_t fileNameStart(const std::string& path)
{
#ifdef _WIN32
    const std::size_t separator = path.find_last_of("\\/:");
#else
    const std::size_t separator = path.find_last_of('/');
#endif
    return separator == std::string::npos ? 0 : separator + 1;
}

std::string temporaryName(const std::string& name, unsigned long processId, const std::string& letters)
{
    const std::size_t dot = name.find_last_of('.');
    const std::size_t stemSize = dot == std::string::npos ? name.size() : dot;
    // "movie.mp4" with process 42 and letters "abc123" becomes ".movie.part-42-abc123.mp4".
    std::string ownName = "." + name.substr(0, std::min<std::size_t>(stemSize, 200)) + ".part-"
        + std::to_string(processId) + "-" + letters + name.substr(stemSize);
    // Image muxers read "%d" in a name as a frame number and would write
    // other files than this one.
    std::replace(ownName.begin(), ownName.end(), '%', '_');
    return ownName;
}

bool isTemporaryName(const std::string& fileName, const std::string& name, unsigned long processId)
{
    // NUL marks the places of the letters, because it cannot occur in a real file name and the '%'
    // replacement leaves it alone.
    const std::string placeholder(kTemporaryNameLetters, '\0');
    const std::string pattern = temporaryName(name, processId, placeholder);
    if (fileName.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\0' ? !isLetterOrDigit(fileName[i]) : fileName[i] != pattern[i])
            return false;
    }
    return true;
}

bool looksLikeTemporaryName(const std::string& fileName)
{
    static const std::string part = ".part-";
    // Searched from the end, since the original stem may itself contain ".part-". A match at 0 has
    // no separate leading dot and is refused below.
    const std::size_t at = fileName.rfind(part);
    if (fileName.empty() || fileName[0] != '.' || at == std::string::npos || at == 0)
        return false;
    std::size_t i = at + part.size();
    const std::size_t digits = i;
    while (i < fileName.size() && fileName[i] >= '0' && fileName[i] <= '9')
        ++i;
    if (i == digits || i >= fileName.size() || fileName[i] != '-')
        return false;
    ++i;
    for (std::size_t n = 0; n < kTemporaryNameLetters; ++n, ++i) {
        if (i >= fileName.size() || !isLetterOrDigit(fileName[i]))
            return false;
    }
    // Then the name's own extension, if any: one dot and no other.
    return i == fileName.size() || (fileName[i] == '.' && fileName.find('.', i + 1) == std::string::npos);
}

} // namespace platform
