#pragma once

#include <string>

// The file FFmpeg writes: beside the destination, hidden, with the same
// extension, created exclusively so no other file is touched. Removed when the
// object goes unless it was moved over the destination.
class TemporaryOutput {
public:
    // Throws ToolError (conversion failed) when the folder cannot take it.
    explicit TemporaryOutput(const std::string& destination);
    ~TemporaryOutput();
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    const std::string& path() const { return m_path; }

    // Puts the file in the destination's place. With replace false an existing
    // destination is left alone and this throws. Throws ToolError on failure.
    void moveToDestination(bool replace);

    // Removes the file now (safe to call more than once).
    void remove();

private:
    std::string m_destination;
    std::string m_path;
};
