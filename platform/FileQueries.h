#pragma once

#include <string>

namespace platform {

// The short form of an existing path; the empty text when it does not exist.
// Platforms without short names return an existing path unchanged.
std::string shortPath(const std::string& longPath);

// True when the path names an ordinary file (not a folder).
bool isRegularFile(const std::string& path);

// True when the path names a folder.
bool isDirectory(const std::string& path);

// The last component of the path as the file system stores it; empty when the
// path names nothing.
std::string storedName(const std::string& path);

// Creates that one folder (not its parents). False when it could not be made.
bool makeDirectory(const std::string& path);

} // namespace platform
