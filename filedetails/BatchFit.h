#pragma once

#include "MediaDetails.h"

#include "platform/DiskSpace.h"
#include "profiles/ProfileTable.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

// One file a batch is about to convert.
struct FitEntry {
    QString outputFolder; // where its output goes
    QString source;       // its path
    const MediaDetails* details = nullptr; // null while not read yet
};

// A drive the batch's outputs will not fit on.
struct DriveShortfall {
    QString folder;       // an output folder on it, as the user knows it
    quint64 needed = 0;   // the estimated total of the outputs that go there
    quint64 free = 0;
    int guessed = 0;      // outputs counted at their source's size
};

// The free space of the drive that holds a folder: platform::diskSpace, or
// a stand-in in a test.
using FreeSpaceSource = std::function<platform::DiskSpace(const std::string& folder)>;

// The drives whose free space is less than the estimated size of the outputs
// that go there, each drive counted once. A file whose details are not read
// yet, or that has no length, counts at its source's size, a guess.
std::vector<DriveShortfall> drivesShort(const std::vector<FitEntry>& entries, const ProfileEntry& profile,
                                        const CustomProfile& custom,
                                        const FreeSpaceSource& freeSpace = platform::diskSpace);

// What the question before the batch says about them.
QString shortfallText(const std::vector<DriveShortfall>& drives);
