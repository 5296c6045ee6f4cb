#pragma once

#include <string>

namespace platform {

// Removes the files a tool of that process id was writing in place of
// DESTINATION (see temporaryName), for a tool that could not remove them
// itself. Only ordinary files of exactly that name form, in DESTINATION's
// folder; the destination and any other process's files stay. Call only once
// the tool and everything it started have ended.
void removeTemporaryFiles(const std::string& destination, unsigned long processId);

} // namespace platform
