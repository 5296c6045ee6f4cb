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

} // namespace outputFolder
