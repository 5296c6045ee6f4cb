// Which names are a tool's temporary files: only its own, for that destination.
#include "platform/TemporaryName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TemporaryName, OnlyThatProcesssFileForThatNameMatches)
{
    const struct {
        const char* fileName;
        bool matches;
    } cases[] = {
        {".clip.avi.part-4321-Ab12Cd.mp3", true},
        {".clip.avi.part-432-Ab12Cd.mp3", false},    // another process
        {".clip.avi.part-43210-Ab12Cd.mp3", false},  // another process, same start
        {".clip.avi.part-4321-Ab12C.mp3", false},    // letters short
        {".clip.avi.part-4321-Ab12Cde.mp3", false},  // letters over
        {".clip.avi.part-4321-Ab/2Cd.mp3", false},
        {".clip.avi.part-4321-Ab.2Cd.mp3", false},
        {"clip.avi.part-4321-Ab12Cd.mp3", false},    // not hidden
        {".clip.avi.part-4321-Ab12Cd.mp3.x", false},
        {".clip.avi.part-4321-Ab12Cd.MP3", false},   // not the destination's extension
        {".clip.avi.part-4321-Ab12Cd.avi", false},
        {".clip.part-4321-Ab12Cd.mp3", false},
        {"clip.avi.mp3", false},                     // the destination itself
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::isTemporaryName(c.fileName, "clip.avi.mp3", 4321), c.matches) << c.fileName;
}

TEST(TemporaryName, ALongNameWithPercentSignsMatchesAsTheToolWritesIt)
{
    const std::string name = "100%" + std::string(250, 'a') + ".mp3";
    const std::string written = ".100_" + std::string(196, 'a') + ".part-7-x0Y9zZ.mp3";
    EXPECT_EQ(platform::temporaryName(name, 7, "x0Y9zZ"), written);
    EXPECT_TRUE(platform::isTemporaryName(written, name, 7));
    EXPECT_FALSE(platform::isTemporaryName(".100%" + std::string(196, 'a') + ".part-7-x0Y9zZ.mp3", name, 7));
}

} // namespace
