#pragma once

#include <QString>

// Whether converted files can be put into the output folder, asked before a
// batch starts so that a folder nobody can write to costs one message rather
// than a failure for every file.
enum class OutputFolderProblem { None, Missing, NotAFolder, NotWritable };

// Tries a file in the folder for real: permissions, read-only mounts and
// whatever else may refuse it all count.
OutputFolderProblem outputFolderProblem(const QString& folder);

// What the problem is, with the folder on a line of its own.
QString outputFolderProblemText(const QString& folder, OutputFolderProblem problem);

// The window's message for a problem: the above and how to choose another.
QString outputFolderMessage(const QString& folder, OutputFolderProblem problem);
