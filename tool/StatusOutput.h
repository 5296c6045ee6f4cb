#pragma once

#include <string>

// The tool's own lines on standard output ("progress N", "error: REASON").
// Write errors are ignored: when the converter has gone, its pipe is broken and
// the conversion goes on regardless.
namespace status {

void progress(int percent);
void error(const std::string& reason);

} // namespace status
