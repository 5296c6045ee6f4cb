#pragma once

#include <string>

// The system's own words for a Windows error code, on one line.
std::string systemErrorText(unsigned long code);
