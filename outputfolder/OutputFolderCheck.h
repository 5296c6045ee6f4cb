#pragma once

#include <QString>

// Whether converted files can be put into the output folder, asked before a
// batch starts so that a folder nobody can write to costs one message rather
// than a failure for every file.
enum class OutputFolderProblem { None, Missing, NotAFolder, NotWritable };

// Tries a file in the folder for real: permissions, read-only mounts and
// whatever else may refuse it all count.
OutputFolderProblem outputFolderProblem(const QString& folder);

// The message for a problem: names the folder and how to choose another.
QString outputFolderMessage(const QString& folder, OutputFolderProblem problem);
