/*
 * Converts text between UTF-8 and UTF-16, each way with two Windows calls: the first measures the
 * result, the second fills a string already sized for it.
 */
#include "WideText.h"

#include <windows.h>

namespace platform {

std::wstring toWide(const std::string& utf8)
{
    // MultiByteToWideChar fails on a source length of 0, so empty text returns first.
    if (utf8.empty())
        return std::wstring();
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string fromWide(const wchar_t* wide, std::size_t length)
{
    if (length == 0)
        return std::string();
    const int size = static_cast<int>(length);
    // The length is passed explicitly, so no terminator is needed or counted.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, size, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::string fromWide(const std::wstring& wide)
{
    return fromWide(wide.data(), wide.size());
}

} // namespace platform
