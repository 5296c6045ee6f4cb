#pragma once

#include <string>

// The name of the file FFmpeg writes in place of NAME (a file name without a
// folder): hidden, the stem cut to 200 characters so that the added parts
// still fit, ".part-" and UNIQUE, then NAME's extension, which stays last so
// the format can still be told from the name.
std::string temporaryName(const std::string& name, const std::string& unique);
