#pragma once

#include <QString>

// Whether converted files can be put into the output folder, asked before a
// batch starts so that a folder nobody can write to costs one message rather
// than a failure for every file.
// InstalledProgram: the installed program's own folder, never written to
// (see InstalledProgram.h), whoever could.
enum class OutputFolderProblem { None, Missing, NotAFolder, NotWritable, InstalledProgram };

// The name of the file tried in a folder: hidden, and never taken for a
// source.
inline constexpr const char* kProbeNamePrefix = ".reelshift-probe-";

// Tries a file in the folder for real: permissions, read-only mounts and
// whatever else may refuse it all count.
OutputFolderProblem outputFolderProblem(const QString& folder);

// What the problem is, with the folder on a line of its own.
QString outputFolderProblemText(const QString& folder, OutputFolderProblem problem);

// The window's message for a problem: the above and how to choose another.
QString outputFolderMessage(const QString& folder, OutputFolderProblem problem);

// The plain reason an entry fails with when its own output folder (beside its
// source, or below the output folder) cannot take files.
QString outputFolderReason(const QString& folder, OutputFolderProblem problem);
