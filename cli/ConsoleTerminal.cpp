// The terminal's side of ConsoleText on POSIX systems.
#include "ConsoleText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/ioctl.h>
#include <unistd.h>

namespace ConsoleText {

bool prepare()
{
    const char* term = std::getenv("TERM");
    return isatty(fileno(stdout)) && !(term && std::strcmp(term, "dumb") == 0);
}

int columns()
{
    winsize size{};
    if (ioctl(fileno(stdout), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

} // namespace ConsoleText
