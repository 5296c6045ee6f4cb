/*
 * Pins the profile names and their order, and checks that the name list, the table and the lookup
 * agree with one another.
 */
#include "profiles/ProfileTable.h"

#include <gtest/gtest.h>


namespace {

// The list the window shows, and the texts stored for the chosen profile.
TEST(ProfileTable, HoldsTheTwentyNineNamesInListOrder)
{
    const std::vector<std::string> expected = {
        "Custom Format",
        "AVI (MPEG4-DivX-Compatible)",
        "AVI (MPEG4-DivX-Best Quality)",
        "AVI (MPEG4-XviD-Compatible)",
        "AVI (MPEG4-XviD-Best Quality)",
        "iPOD Video (320x240) MPEG4",
        "iPOD Video2 (640x480) MPEG4",
        "iPhone Video",
        "iPOD Nano (MP3)",
        "iPOD Mini (MP3)",
        "iPOD Shuffle (MP3)",
        "MPEG (Max Compatible)",
        "MPEG (Best Quality)",
        "WMV(WindowsMedia-Compatible)",
        "WMV(WindowsMedia-Best Quality)",
        "RM (RealONE/RealPlayer)",
        "QuickTime MOV",
        "FLV (Flash Live Video)",
        "Sony PSP (Normal)",
        "Sony PSP (Excellent Quality)",
        "Sony PSP (Minimal Size)",
        "Sony PSP (PSP AVC)",
        "Zune MPEG-4 Video",
        "Zune MPEG-4 AVC",
        "Zune WMV",
        "3GP (for Mobile)",
        "3G2 (for Mobile)",
        "WAVE Sound (WAV)",
        "MP3 Sound (MP3)",
    };
    // The comparison covers order as well as content, so a renamed, moved or added profile has to
    // be changed here too.
    EXPECT_EQ(profileNames(), expected);
    ASSERT_EQ(profileTable().size(), expected.size());
    for (const std::string& name : expected) {
        const ProfileEntry* entry = findProfile(name);
        // Stops the test before a null entry is dereferenced. Comparing the name afterwards
        // catches a lookup that returns some other profile's entry.
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->name, name);
    }
}

} // namespace
