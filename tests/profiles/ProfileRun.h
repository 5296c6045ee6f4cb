#pragma once

#include "FakeProfileHost.h"

#include "engine/AVC.h"
#include "profiles/ProfileConverter.h"
#include "support/ManualTimer.h"
#include "support/TestProgramFolder.h"

#include <string>
#include <vector>

// A converter in a test program folder whose tool records the arguments it
// receives, and the profile table working on it through a fake window.
class ProfileRun {
public:
    ProfileRun();
    ~ProfileRun();

    // Ticks the converter until its run ends; false if none ends in time.
    bool runToComplete();
    // The arguments the tool received, argv[0] first; empty when it never ran.
    std::vector<std::string> recordedArguments() const;
    std::string toolPath() const { return folder.file("avcodec.dll"); }

    TestProgramFolder folder;
    ManualTimer timer;
    AVC avc{timer};
    FakeProfileHost host;
    ProfileConverter profiles{host};
    int completes = 0;
    std::vector<std::string> errors;

private:
    std::string m_record;
};

// Splits a text at single blanks.
std::vector<std::string> words(const std::string& text);
