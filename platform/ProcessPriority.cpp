/*
 * Sets a process's nice value to 10, or to the caller's own when that is higher; an id of 0 is
 * refused, as setpriority() would take it for the caller.
 */
#include "ProcessPriority.h"

#include <cerrno>
#include <sys/resource.h>

namespace platform {

bool lowerProcessPriority(std::int64_t processId)
{
    constexpr int kBackgroundNice = 10;
    // getpriority() may return -1 as a valid value, so only errno, cleared beforehand, tells a
    // failure.
    errno = 0;
    const int own = ::getpriority(PRIO_PROCESS, 0);
    const int nice = errno == 0 && own > kBackgroundNice ? own : kBackgroundNice;
    return processId > 0 && ::setpriority(PRIO_PROCESS, static_cast<id_t>(processId), nice) == 0;
}

} // namespace platform
