#pragma once

#include <QString>

// Where converted files go until the user chooses a folder: "Media" in the
// program folder, as a copy run from its own folder always had it, where that
// folder can be made and written; otherwise, and always for an installed
// program (see InstalledProgram.h), a "Reelshift" folder in the user's Videos
// folder, which is made only once it is needed.
struct DefaultOutputFolder {
    QString path;             // with a trailing separator
    bool makeWhenNeeded = false;
};

// Makes the program folder's Media folder when it is missing, unless the
// program is installed.
DefaultOutputFolder defaultOutputFolder(const QString& programFolder);
