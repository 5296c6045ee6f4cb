/*
 * Creates an empty file beside the destination under a random name, closes it so that it can be
 * written by path, and later moves it into place. m_path is set only while the file is this
 * object's to delete, so the destructor removes what was not moved.
 */
#include "TemporaryOutput.h"

#include "SystemErrorText.h"
#include "ToolError.h"

#include "platform/TemporaryName.h"
#include "platform/WideText.h"

#include <windows.h>

#include <random>

namespace {

std::string randomLetters(std::mt19937& random)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The bounds are inclusive and sizeof counts the closing null: 62 characters make 63 bytes, so
    // the last index is 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string text;
    for (std::size_t i = 0; i < platform::kTemporaryNameLetters; ++i)
        text += letters[pick(random)];
    return text;
}

} // namespace

TemporaryOutput::TemporaryOutput(const std::string& destination)
    : m_destination(destination)
{
    const std::size_t nameStart = platform::fileNameStart(destination);
    const std::string folder = destination.substr(0, nameStart);
    const std::string name = destination.substr(nameStart);

    std::random_device seed;
    std::mt19937 random(seed());
    // Starts as the one error that means "try another name", so the loop is entered. Any other
    // error ends it at once; after 100 taken names this one is reported.
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
        const std::string path = folder + platform::temporaryName(name, ::GetCurrentProcessId(), randomLetters(random));
        // Created exclusively: an existing file is never taken over.
        const HANDLE file = ::CreateFileW(platform::toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            ::CloseHandle(file);
            m_path = path;
            return;
        }
        error = ::GetLastError();
    }
    throw ToolError(ExitConversionFailed, "cannot write beside " + destination + ": " + systemErrorText(error));
}

TemporaryOutput::~TemporaryOutput()
{
    remove();
}

void TemporaryOutput::moveToDestination(bool replace)
{
    // Without the replace flag the move fails when the destination exists,
    // so nothing is overwritten.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!::MoveFileExW(platform::toWide(m_path).c_str(), platform::toWide(m_destination).c_str(), flags))
        throw ToolError(ExitConversionFailed, "cannot write " + m_destination + ": " + systemErrorText(::GetLastError()));
    // Reached only after a successful move; a throw above leaves the path set for the destructor
    // to clean up.
    m_path.clear();
}

void TemporaryOutput::remove()
{
    if (!m_path.empty()) {
        ::DeleteFileW(platform::toWide(m_path).c_str());
        m_path.clear();
    }
}
