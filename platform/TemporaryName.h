#pragma once

#include <cstddef>
#include <string>

namespace platform {

// How many random letters and digits keep one process's temporary names apart.
inline constexpr std::size_t kTemporaryNameLetters = 6;

// Where the file name in PATH starts, as the tool splits its destination:
// after the last '/' (on Windows also '\\' and a drive's ':'); 0 without one.
std::size_t fileNameStart(const std::string& path);

// The name of the file the tool's FFmpeg writes in place of NAME (a file name
// without a folder): hidden, the stem cut to 200 characters so that the added
// parts still fit, ".part-", the id of the tool's process, '-' and LETTERS
// (kTemporaryNameLetters of them), then NAME's extension, which stays last so
// the format can still be told from the name. The process id lets the
// converter find the file of a tool that died before it could remove it.
std::string temporaryName(const std::string& name, unsigned long processId, const std::string& letters);

// True when FILENAME is the temporary name of NAME for that process id with
// some kTemporaryNameLetters ASCII letters or digits.
bool isTemporaryName(const std::string& fileName, const std::string& name, unsigned long processId);

// True when FILENAME has the form of a temporary name of any file and process,
// so that a folder's walk can pass over what a tool is writing or left behind.
bool looksLikeTemporaryName(const std::string& fileName);

} // namespace platform
