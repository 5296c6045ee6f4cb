/*
 * Answers questions about paths on Windows, turning each path into wide text for the system and
 * names back again. The file and folder tests share attributesOf(), whose INVALID_FILE_ATTRIBUTES
 * also stands for an empty path. storedName() has the system search for the last component, so a
 * drive's root, which has no entry to find, is handled apart.
 */
#include "FileQueries.h"

#include "WideText.h"

#include <windows.h>

namespace platform {
namespace {

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

DWORD attributesOf(const std::string& path)
{
    if (path.empty())
        return INVALID_FILE_ATTRIBUTES;
    return ::GetFileAttributesW(toWide(path).c_str());
}

// "C:\", "\" or "\\server\share\": nothing above to look the name up in.
bool isRoot(const std::wstring& path)
{
    if (path.size() == 1 && isSeparator(path[0]))
        return true;
    if (path.size() <= 3 && path.size() >= 2 && path[1] == L':')
        return path.size() == 2 || isSeparator(path[2]);
    return false;
}

} // namespace

std::string shortPath(const std::string& longPath)
{
    if (longPath.empty())
        return std::string();
    const std::wstring wide = toWide(longPath);
    // Without a buffer the call returns the size needed, terminator included. With one it returns
    // the length without the terminator, or again the size needed if the buffer is too small.
    DWORD size = ::GetShortPathNameW(wide.c_str(), nullptr, 0);
    while (size > 0) {
        std::wstring buffer(size, L'\0');
        const DWORD length = ::GetShortPathNameW(wide.c_str(), buffer.data(), size);
        if (length == 0)
            break;
        if (length < size)
            return fromWide(buffer.data(), length);
        size = length; // the path changed in between: ask again
    }
    return std::string();
}

bool isRegularFile(const std::string& path)
{
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool isDirectory(const std::string& path)
{
    const DWORD attributes = attributesOf(path);
    // INVALID_FILE_ATTRIBUTES has all its bits set, so without the first test a missing path would
    // pass for a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string storedName(const std::string& path)
{
    std::wstring wide = toWide(path);
    // The search takes wildcards, which no stored name contains: such a path
    // names nothing rather than whatever the pattern matches.
    if (wide.empty() || wide.find_first_of(L"*?") != std::wstring::npos)
        return std::string();
    while (wide.size() > 1 && isSeparator(wide.back()) && !isRoot(wide))
        wide.pop_back();
    if (isRoot(wide))
        return isDirectory(path) ? fromWide(wide) : std::string(); // a root names itself

    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(wide.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::string();
    ::FindClose(search);
    // The entry's own spelling comes back: README.TXT gives ReadMe.txt if the file was stored so.
    return fromWide(found.cFileName);
}

bool makeDirectory(const std::string& path)
{
    return !path.empty() && ::CreateDirectoryW(toWide(path).c_str(), nullptr) != 0;
}

} // namespace platform
