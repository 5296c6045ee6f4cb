#include "OutputFolder.h"

#include "ToolError.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace outputFolder {

const char* const kFreeBytesLog = "free on the output's disk: ";

namespace {

fs::path folderOf(const std::string& destination)
{
    // UTF-8 whatever the system code page is.
    const fs::path folder = fs::u8path(destination).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Less than this is taken for a full disk: a write that failed for want of
// room leaves less than one of FFmpeg's write buffers free.
const std::uintmax_t fullBelowBytes = 1024 * 1024;

} // namespace

void check(const std::string& destination)
{
    std::error_code error;
    const fs::file_status status = fs::status(folderOf(destination), error);
    if (status.type() == fs::file_type::not_found)
        throw ToolError(ExitConversionFailed, "the output folder does not exist");
    if (!error && status.type() != fs::file_type::directory)
        throw ToolError(ExitConversionFailed, "the output folder is a file, not a folder");
    // Anything else shows when the temporary file is made.
}

bool isFull(const std::string& destination, unsigned long long& freeBytes)
{
    std::error_code error;
    const fs::space_info space = fs::space(folderOf(destination), error);
    freeBytes = error ? 0 : space.available;
    // File systems of the kernel (/sys, /proc) report no room at all.
    return !error && space.capacity > 0 && space.available < fullBelowBytes;
}

} // namespace outputFolder
