/*
 * Answers which folder the program runs from, preferring one set by the caller to the executable's
 * own. Trailing separators are removed when the folder is stored, so reading it back needs no
 * further work.
 */
#include "ProgramFolder.h"

#include "ExecutablePath.h"

namespace platform {
namespace {

std::string& overrideFolder()
{
    static std::string folder;
    return folder;
}

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

// The length of the part that keeps its separator: "C:\" or "\".
std::size_t rootLength(const std::string& folder)
{
    // "C:\" gives 3 and so keeps its separator: a bare "C:" would mean the current folder of that
    // drive.
    if (folder.size() >= 3 && folder[1] == ':' && isSeparator(folder[2]))
        return 3;
    return 1;
}

std::string withoutTrailingSeparator(std::string folder)
{
    while (folder.size() > rootLength(folder) && isSeparator(folder.back()))
        folder.pop_back();
    return folder;
}

} // namespace

std::string programFolder()
{
    if (!overrideFolder().empty())
        return overrideFolder();
    return executableFolder();
}

void setProgramFolder(const std::string& folder)
{
    overrideFolder() = folder.empty() ? std::string() : withoutTrailingSeparator(folder);
}

} // namespace platform
