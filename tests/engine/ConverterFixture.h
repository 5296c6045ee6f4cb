#pragma once

#include "engine/AVC.h"
#include "support/ChildProcesses.h"
#include "support/ManualTimer.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

// A converter on a hand-ticked timer in a temporary program folder, with every
// event it raises written to a log.
class ConverterFixture : public ::testing::Test {
protected:
    ConverterFixture()
    {
        resetFakeToolEnvironment();
        ::setenv("FAKE_TOOL_RECORD", recordFile().c_str(), 1);
        avc.OnConverting([this] { log.push_back("Converting"); });
        avc.OnComplete([this] { log.push_back("Complete"); });
        avc.OnErrorEvent([this](const std::string& m) { log.push_back("Error: " + m); });
    }

    std::string recordFile() const { return folder.file("args.txt"); }

    // The arguments the tool received, one per line.
    std::vector<std::string> recordedArgs() const
    {
        std::vector<std::string> args;
        std::string text = readFile(recordFile());
        std::size_t start = 0;
        for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
            args.push_back(text.substr(start, nl - start));
        return args;
    }

    void setPaths()
    {
        avc.SourceFile("/in/clip.avi");
        avc.DestFile("/out/clip.avi.mp3");
    }

    // Ticks, letting time pass between ticks, until Complete; the number of ticks.
    int tickUntilComplete(int maxTicks = 2000)
    {
        const auto completes = [this] { return std::count(log.begin(), log.end(), "Complete"); };
        const auto before = completes();
        for (int ticks = 1; ticks <= maxTicks; ++ticks) {
            timer.tick();
            if (completes() > before)
                return ticks;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return -1;
    }

    TestProgramFolder folder;
    ManualTimer timer;
    AVC avc{timer};
    std::vector<std::string> log;
};
