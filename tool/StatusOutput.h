#pragma once

#include <string>

// The tool's own lines on standard output ("progress N", "log: TEXT",
// "error: REASON", "problem: REASON"). Write errors are ignored: when the converter has gone, its
// pipe is broken and the conversion goes on regardless.
namespace status {

void progress(int percent);
// What the tool found, for the entry's log: after a conversion, what it read
// back and wrote otherwise than asked; before an error line, what FFmpeg or
// the system said about the failure.
void log(const std::string& text);
// Why the conversion failed, in words the user can act on.
void error(const std::string& reason);
// What went wrong in a conversion that put its file in place all the same
// (a source cut off or damaged): the last line, instead of an error.
void problem(const std::string& reason);

} // namespace status
