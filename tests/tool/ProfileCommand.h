#pragma once

#include "profiles/ProfileTable.h"

#include <string>
#include <vector>

// The tool's argument list exactly as the converter writes it for a built-in
// profile (tool path first), split the way the tool receives it.
std::vector<std::string> profileCommand(const ProfileEntry& entry, const std::string& source,
                                        const std::string& destination);

// The same for a profile name; fails the calling test when the name is not
// in the table.
std::vector<std::string> profileCommand(const std::string& profile, const std::string& source,
                                        const std::string& destination);

// A profile's name as a test name: every character but letters and digits
// becomes "_".
std::string testNameOf(const char* profile);
