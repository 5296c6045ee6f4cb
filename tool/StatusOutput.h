#pragma once

#include <string>

// The tool's own lines on standard output ("progress N", "log: TEXT",
// "error: REASON"). Write errors are ignored: when the converter has gone, its
// pipe is broken and the conversion goes on regardless.
namespace status {

void progress(int percent);
// What FFmpeg or the system said about a failure, for a log: written just
// before the error line; the converter reads no other lines than those two.
void log(const std::string& text);
// Why the conversion failed, in words the user can act on.
void error(const std::string& reason);

} // namespace status
