#pragma once

#include <string>

namespace platform {

// Windows has no signals: a tool started by ToolProcess hears a stop request
// through a manual-reset event of this name, created before the tool runs.
// The tool opens it by its own process id; the name is the contract between
// the two programs.
inline std::string toolStopEventName(unsigned long processId)
{
    return "Local\\Reelshift.Stop." + std::to_string(processId);
}

} // namespace platform
