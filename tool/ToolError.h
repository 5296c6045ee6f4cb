#pragma once

#include "ExitCode.h"

#include <stdexcept>
#include <string>

// A failure that ends the run: one line for the user and the exit status.
class ToolError : public std::runtime_error {
public:
    ToolError(ExitCode code, const std::string& reason)
        : std::runtime_error(reason), m_code(code) {}

    ExitCode code() const { return m_code; }

private:
    ExitCode m_code;
};
