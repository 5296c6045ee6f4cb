#pragma once

#include <string>

class AVC;

// The custom-settings controls of the window, read when "Custom Format" runs.
struct CustomValues {
    std::string extension;    // Combo9
    std::string videoSize;    // Combo8
    std::string frameRate;    // Combo7
    std::string videoBitrate; // Combo3
    std::string videoCodec;   // Combo2
    std::string audioCodec;   // Combo4
    std::string audioBitrate; // Combo5
    std::string audioSamples; // Combo6
    bool mono = false;        // Option1
    bool stereo = false;      // Option2
    int matchQuality = 0;     // Check1: 0 unchecked, 1 checked, 2 grayed
    int removeInterlace = 0;  // Check2
};

// What the profile table needs from the window that owns it.
class ProfileHost {
public:
    virtual ~ProfileHost() = default;

    // The window's converter (AVC1); null when there is none.
    virtual AVC* converter() = 0;
    // Text of the selected queue entry; empty when nothing is selected.
    virtual std::string selectedFileName() const = 0;
    // Directory of the current entry (lstPath); empty when nothing is selected.
    virtual std::string selectedDirectory() const = 0;
    // The output folder text (txtOutput).
    virtual std::string outputFolder() const = 0;
    // The custom-settings controls as they are now.
    virtual CustomValues customValues() const = 0;
    // Whether the tool is to decode each converted file in full before it is
    // put in place (Tools > "Check Converted Files Thoroughly").
    virtual bool thoroughCheck() const { return false; }
    // Whether each output gets its source's modification time (Tools > "Keep
    // the Source's File Date").
    virtual bool keepFileDate() const { return false; }
    // Whether the tool and what it starts run at low priority (Tools >
    // "Conversion Priority").
    virtual bool lowPriority() const { return false; }
    // A modal message with the exclamation icon and an OK button.
    virtual void showExclamation(const std::string& text, const std::string& caption) = 0;
    // The name (no folder) the output is written under in that folder, given
    // the source's name and the profile's extension. By default the source's
    // name with the extension appended; a host may give another one so that
    // two sources of one name do not write the same file.
    virtual std::string outputFileName(const std::string& folder, const std::string& sourceName,
                                       const std::string& extension)
    {
        (void)folder;
        return sourceName + extension;
    }
};
