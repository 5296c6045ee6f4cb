#pragma once

#include <string>

// The folder a destination goes to, checked in terms the user can act on.
namespace outputFolder {

// Throws ToolError (conversion failed) when the folder does not exist or is
// not a folder.
void check(const std::string& destination);

// Whether the folder's disk has no room left to speak of. Asked after a
// failure, while the unfinished file still takes its room.
bool isFull(const std::string& destination);

// The room left on the folder's disk in bytes; -1 when it cannot be told.
long long freeBytes(const std::string& destination);

// The log line that says it, after a full disk ended a conversion and
// before its unfinished file goes: "free on the output's disk: N bytes".
extern const char* const kFreeBytesLog;

} // namespace outputFolder
