/*
 * Deletes the temporary files that one process left beside a destination. It walks the
 * destination's folder, tests each entry's attributes and name, and deletes matches on the way. A
 * folder that cannot be listed ends the call without a report.
 */
#include "TemporaryFileRemoval.h"

#include "TemporaryName.h"
#include "WideText.h"

#include <windows.h>

namespace platform {

void removeTemporaryFiles(const std::string& destination, unsigned long processId)
{
    const std::size_t nameStart = fileNameStart(destination);
    const std::string name = destination.substr(nameStart);
    // Keeps its trailing separator, so names can be appended directly. For a bare file name it is
    // empty, and the search covers the current folder.
    const std::string folder = destination.substr(0, nameStart);
    // Every entry, compared by its long name: a wildcard would also match
    // short 8.3 names.
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW(toWide(folder + "*").c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const DWORD notOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if ((found.dwFileAttributes & notOrdinary) == 0
            && isTemporaryName(fromWide(found.cFileName), name, processId))
            ::DeleteFileW(toWide(folder + fromWide(found.cFileName)).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

} // namespace platform
