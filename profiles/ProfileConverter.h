#pragma once

#include "ProfileHost.h"

#include <string>

// Turns a profile name into converter settings for the selected queue entry
// and starts its conversion.
class ProfileConverter {
public:
    explicit ProfileConverter(ProfileHost& host);

    void ConvertWithProfile(const std::string& ProfileName);

    // The extension and the output file name (no folder) of the latest call.
    const std::string& OutputExtension() const;
    const std::string& OutputFileName() const;

private:
    ProfileHost& m_host;
    std::string m_outputExtension;
    std::string m_outputFileName;
};
