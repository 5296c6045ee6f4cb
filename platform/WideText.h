#pragma once

#include <string>

namespace platform {

// Text is UTF-8 inside the program and UTF-16 at every Windows call.
// Invalid input becomes U+FFFD rather than being cut short.
std::wstring toWide(const std::string& utf8);
std::string fromWide(const std::wstring& wide);
std::string fromWide(const wchar_t* wide, std::size_t length);

} // namespace platform
