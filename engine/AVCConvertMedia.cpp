// Validation, the command line and the tool's presence check.
#include "AVC.h"

#include "CommandLine.h"
#include "ToolFileName.h"

#include "platform/FileQueries.h"
#include "platform/PathSeparator.h"
#include "platform/ProgramFolder.h"

// Each refusal returns before StartToolProcess, so it clears neither the settings nor the record
// of the latest run. On success this returns while the tool is still running.
void AVC::ConvertMedia(bool OverWrite)
{
    if (m_settings.SourceFile.empty()) {
        RaiseErrorEvent("No source filename defined");
        return;
    }
    if (m_settings.DestFile.empty()) {
        RaiseErrorEvent("No destination filename defined");
        return;
    }

    const std::string toolPath = platform::programFolder() + platform::kPathSeparator + kToolFileName;
    const std::string commandLine = BuildCommandLine(GetShortPath(toolPath), m_settings, OverWrite);

    // Checks the full path; the shortened one is used only in the command line.
    if (!platform::isRegularFile(toolPath)) {
        RaiseErrorEvent(std::string("Unable to locate ") + kToolFileName);
        return;
    }
    StartToolProcess(commandLine);
}

std::string AVC::GetShortPath(const std::string& LongPath) const
{
    return platform::shortPath(LongPath);
}
