#pragma once

// setenv and unsetenv for the tests of a Windows build, whose C runtime has
// only _putenv_s. Programs the tests start inherit the changed environment.
#ifdef _WIN32
#include <cstdlib>

inline int setenv(const char* name, const char* value, int overwrite)
{
    if (!overwrite && std::getenv(name))
        return 0;
    // An empty value would remove the variable instead.
    return _putenv_s(name, *value ? value : " ");
}

inline int unsetenv(const char* name)
{
    return _putenv_s(name, "");
}
#endif
