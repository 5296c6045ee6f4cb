// The terminal's side of ConsoleText on Windows: the console takes UTF-8 and
// the control sequences that redraw the running files' lines.
#include "ConsoleText.h"

#include <cstdio>
#include <io.h>
#include <windows.h>

namespace ConsoleText {

bool prepare()
{
    SetConsoleOutputCP(CP_UTF8);
    if (!_isatty(_fileno(stdout)))
        return false;
    HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(console, &mode))
        return false;
    return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

int columns()
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info))
        return info.srWindow.Right - info.srWindow.Left + 1;
    return 80;
}

} // namespace ConsoleText
