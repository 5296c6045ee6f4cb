#pragma once

#include <string>
#include <vector>

// The 29 profile names in the order the profile list shows them.
const std::vector<std::string>& profileNames();
