#pragma once

#include "MediaDetails.h"

#include "profiles/ProfileTable.h"

#include <QtGlobal>

#include <string>
#include <vector>

// How big a file's output will be with a profile's settings.
struct OutputEstimate {
    bool known = false;  // the file's details are in and it has a length
    quint64 bytes = 0;
    // The profile sets a picture quality, not a bitrate: the size is a guess
    // from the bits per pixel such pictures took on our clips ("about").
    bool fromQuality = false;
};

// The profile's video and sound bitrates times the file's length, plus the
// container's share; a quality instead of a video bitrate counts the
// measured bits per pixel at the output's picture size and rate. extension:
// the output's, with its dot; settings: the profile's assignments (or the
// custom settings' as they are now).
OutputEstimate estimateOutput(const MediaDetails& source, const std::string& extension,
                              const std::vector<ProfileAssignment>& settings);

// The same for a profile of the table by name; "Custom Format" takes
// custom's extension and settings.
OutputEstimate estimateOutput(const MediaDetails& source, const ProfileEntry& profile, const CustomProfile& custom);
