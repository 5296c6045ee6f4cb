#pragma once

#include <string>
#include <vector>

class AVC;
struct CustomValues;

// The 29 profile names in the order the profile list shows them.
const std::vector<std::string>& profileNames();

// The converter settings a profile can assign.
enum class ProfileProperty {
    VideoSize,
    VideoFrameRate,
    VideoBitrate,
    VideoCodec,
    VideoAspectRatio,
    VideoBitrateTolerance,
    ForceFormat,
    RateControlBuffer,
    GroupOfPictureSize,
    VideoQuantiserScale,
    MaxVideoBitrate,
    SameQuality, // flag: set to true, the value is not used
    DeInterlace, // flag
    AudioCodec,
    AudioChannels,
    AudioBitrate,
    AudioSamples
};

struct ProfileAssignment {
    ProfileProperty property;
    std::string value;
};

struct ProfileEntry {
    std::string name;
    std::string extension; // with its leading dot; empty for the custom entry
    std::vector<ProfileAssignment> settings;
    bool custom = false;   // extension and settings come from the custom controls
};

// The profile name whose settings come from the custom controls.
extern const char* const kCustomProfileName;

// All 29 entries, in the order of the profile list.
const std::vector<ProfileEntry>& profileTable();

// Exact, case-sensitive, whole-string lookup; null for a name not in the table.
const ProfileEntry* findProfile(const std::string& name);

// The custom sequence: the extension typed or chosen, and the assignments the
// controls ask for right now, in the order they are made. A channel option or
// check box that is not set assigns nothing.
struct CustomProfile {
    std::string extension;
    std::vector<ProfileAssignment> settings;
};
CustomProfile customProfile(const CustomValues& values);

// Writes one assignment to the converter.
void applyAssignment(AVC& converter, const ProfileAssignment& assignment);
