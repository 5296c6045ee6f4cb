#pragma once

#include <functional>
#include <sys/types.h>
#include <vector>

// Polls until the condition holds or a generous deadline passes; false then.
bool eventually(const std::function<bool()>& condition);

// The direct children of this test process, as the kernel lists them.
std::vector<pid_t> childProcesses();

// The children that convert: without the window's readings of its files'
// details (a tool started with -probe), which may still run at low priority
// when a batch starts. Linux.
std::vector<pid_t> conversionProcesses();

// 'R', 'S', 'Z', ... for a process; 0 when it is gone.
char processState(pid_t pid);

// Gone, or ended and waiting to be collected.
bool hasEnded(pid_t pid);

// The parent of a process; 0 when it is gone.
pid_t parentOf(pid_t pid);

// Waits (generously) until every child has ended and is either collected or a
// zombie; true when that happened. Lets a test tick exactly once after a tool
// has ended.
bool waitUntilChildrenEnded();

// Number of zombie children of this process.
int zombieChildren();

// Waits (generously) until no child of this process is a zombie; true if so.
bool waitUntilNoZombieChildren();

// Waits (generously) until the process is gone or a zombie; true if so.
bool waitUntilEnded(pid_t pid);
