#pragma once

#include <QString>

// An installed program (laid out by the package or `cmake --install`, which
// put this file beside it) never makes or writes anything in its own folder,
// whoever runs it: that folder belongs to the system and to the package
// manager. Told by a file rather than by whether the folder can be written
// to, which root always can. A copy run from its own folder (a build, an
// unpacked folder, the Windows per-user install) has no such file; its name
// is set in outputfolder/CMakeLists.txt.
bool isInstalledProgram(const QString& programFolder);
// The file's name.
QString installedMarkName();

// True when the folder is the installed program's folder or inside it; never
// for a copy run from its own folder.
bool isInsideInstalledProgram(const QString& folder);
