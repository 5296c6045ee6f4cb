#pragma once

#include <QString>

// What to do with an output whose file is already there before it is written
// (Tools > "If the Output Exists").
enum class ExistingOutput { Replace, KeepBoth, Skip };

// Where the outputs of a batch go: the choices that decide each entry's
// output folder and what happens to a file already there. At their defaults
// every output goes straight into the output folder and replaces what is there.
struct DestinationRules {
    bool besideSource = false;        // Tools > "Save Beside Each Source"
    bool keepFolderStructure = false; // Tools > "Keep Folder Structure"
    ExistingOutput existing = ExistingOutput::Replace;
};

// The folder an entry's output goes to. sourceFolder: the entry's own folder;
// baseFolder: the folder above the one it came in with, empty when it came
// alone. Beside each source, the source's folder; keeping the structure, the
// output folder with the entry's folder below the base under it
// ("Output/Holiday/Day 1"); otherwise the output folder text as it is.
QString destinationFolder(const DestinationRules& rules, const QString& outputFolder, const QString& sourceFolder,
                          const QString& baseFolder);

// The folder as a path that names it, also where the queue keeps a file at a
// root as "" (Linux) or "C:" (Windows): the root itself.
QString folderToCheck(const QString& folder);

// Where one entry's output was found to go as it starts: the profile table
// takes this folder and name for it.
struct PlannedOutput {
    QString folder;
    QString name;
    QString note; // why the name is not the plain one; empty when it is
};
