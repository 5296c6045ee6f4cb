/*
 * Answers the same questions about paths through the Win32 API, turning each UTF-8 path into
 * UTF-16 just before the call. Simple facts come from the attribute calls, while identity,
 * readability and setting a time need an open handle, which is closed again before the function
 * returns. Nothing is kept between calls, and failures come back as return values.
 */
#include "ToolFiles.h"

#include "SystemErrorText.h"

#include "platform/WideText.h"

#include <windows.h>

namespace toolFiles {
namespace {

// Opens for looking at, not for reading or writing; folders too.
HANDLE openForQuery(const std::string& path)
{
    // An access of 0 is enough to query metadata. Without FILE_FLAG_BACKUP_SEMANTICS a folder
    // could not be opened at all.
    return ::CreateFileW(platform::toWide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool fileInformation(const std::string& path, BY_HANDLE_FILE_INFORMATION& information)
{
    const HANDLE file = openForQuery(path);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // The result is kept in a variable so that the handle is closed whether the query worked or
    // not.
    const bool ok = ::GetFileInformationByHandle(file, &information) != 0;
    ::CloseHandle(file);
    return ok;
}

} // namespace

Kind kindOf(const std::string& path)
{
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES
                                          : ::GetFileAttributesW(platform::toWide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Kind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Folder : Kind::File;
}

std::string unreadableReason(const std::string& path, bool* denied)
{
    if (denied)
        *denied = false;
    // A real open, so it also notices another program's lock, which the access rights alone would
    // not show.
    const HANDLE file = ::CreateFileW(platform::toWide(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Must be read before another system call can replace it.
        const DWORD error = ::GetLastError();
        if (denied)
            *denied = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
        return systemErrorText(error);
    }
    ::CloseHandle(file);
    return std::string();
}

bool isSameFile(const std::string& first, const std::string& second)
{
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    // The file index is unique within one volume, hence the serial number. The index comes in two
    // halves, and both must match.
    return fileInformation(first, a) && fileInformation(second, b)
           && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh
           && a.nFileIndexLow == b.nFileIndexLow;
}

bool isNonEmptyFile(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(platform::toWide(path).c_str(), GetFileExInfoStandard, &data))
        return false;
    // The size comes in two 32-bit halves: a file of exactly 4 GiB has a low half of 0 and a high
    // half of 1.
    return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0
           && (data.nFileSizeHigh != 0 || data.nFileSizeLow != 0);
}

bool copyModificationTime(const std::string& from, const std::string& to)
{
    WIN32_FILE_ATTRIBUTE_DATA source{};
    if (!::GetFileAttributesExW(platform::toWide(from).c_str(), GetFileExInfoStandard, &source))
        return false;
    const HANDLE file = ::CreateFileW(platform::toWide(to).c_str(), FILE_WRITE_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // The two null pointers leave the creation and access times as they are.
    const bool ok = ::SetFileTime(file, nullptr, nullptr, &source.ftLastWriteTime) != 0;
    ::CloseHandle(file);
    return ok;
}

} // namespace toolFiles
