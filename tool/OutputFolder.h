#pragma once

#include <string>

// The folder a destination goes to, checked in terms the user can act on.
namespace outputFolder {

// Throws ToolError (conversion failed) when the folder does not exist or is
// not a folder.
void check(const std::string& destination);

// Whether the folder's disk has no room left to speak of, and the room left
// in bytes (in freeBytes). Asked after a failure, while the unfinished file
// still takes its room.
bool isFull(const std::string& destination, unsigned long long& freeBytes);

// The log line that says it, after a full disk ended a conversion and
// before its unfinished file goes: "free on the output's disk: N bytes".
extern const char* const kFreeBytesLog;

} // namespace outputFolder
