/*
 * Asks Windows for the message, strips its ending and falls back on the number when no text is
 * left.
 */
#include "SystemErrorText.h"

#include "platform/WideText.h"

#include <windows.h>

std::string systemErrorText(unsigned long code)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                              | FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length > 0 ? platform::fromWide(text, length) : std::string();
    // FORMAT_MESSAGE_ALLOCATE_BUFFER has the system allocate the text, so it must be released with
    // LocalFree once the string is built.
    if (text)
        ::LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '
                                || message.back() == '.'))
        message.pop_back();
    if (message.empty())
        message = "error " + std::to_string(code);
    return message;
}
