#pragma once

#include <string>

// What the tool asks the file system about its source and destination.
// Paths are UTF-8 on every platform.
namespace toolFiles {

enum class Kind { Missing, File, Folder };

// Missing also when the path cannot be looked at.
Kind kindOf(const std::string& path);

// Empty when the file can be opened for reading, else why not; denied, when
// given, tells whether it was for want of permission.
std::string unreadableReason(const std::string& path, bool* denied = nullptr);

// True when both paths name one existing file (by any name or link).
bool isSameFile(const std::string& first, const std::string& second);

// True for an ordinary file with at least one byte in it.
bool isNonEmptyFile(const std::string& path);

// Gives `to` the modification time of `from`; false when either cannot be
// reached (the file keeps its own time then).
bool copyModificationTime(const std::string& from, const std::string& to);

} // namespace toolFiles
