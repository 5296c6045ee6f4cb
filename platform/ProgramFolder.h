#pragma once

#include <string>

namespace platform {

// The folder that holds the running program's executable, without a trailing
// separator (except for the root itself).
std::string programFolder();

// Points programFolder() at another folder (tests use their own); an empty
// text returns to the executable's folder.
void setProgramFolder(const std::string& folder);

} // namespace platform
