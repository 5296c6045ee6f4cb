#pragma once

#include "ExitCode.h"

#include <stdexcept>
#include <string>

// A failure that ends the run: one line for the user, the exit status, and
// what the system said (FFmpeg's own message, an errno text) for the log.
class ToolError : public std::runtime_error {
public:
    ToolError(ExitCode code, const std::string& reason, std::string detail = std::string())
        : std::runtime_error(reason), m_code(code), m_detail(std::move(detail)) {}

    ExitCode code() const { return m_code; }
    const std::string& detail() const { return m_detail; }

private:
    ExitCode m_code;
    std::string m_detail;
};
