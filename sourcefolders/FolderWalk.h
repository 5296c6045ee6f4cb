#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// One media file a folder's walk found.
struct FoundFile {
    QString folder; // its folder, in the system's form, without a trailing separator
    QString name;
};

// Walks a folder and its subfolders for the media files they hold
// (isMediaFileName), for a queue that adds them: each folder's files in name
// order (numbers by their value: "Day 2" before "Day 10"), then its
// subfolders in name order, each walked the same way. Hidden files and
// folders, and the program's own temporary files, are passed over. Links to
// folders are followed, but a folder reached a second time (a link to one
// above it, or to one already walked) is not walked again, so no loop
// repeats. Meant for a thread of its own: it reads the disk and takes as long
// as that does.
class FolderWalk {
public:
    // Handed each folder's files as they are found, already in their final
    // order; never an empty list.
    using Found = std::function<void(QList<FoundFile> files)>;

    // Returns early, with what was found so far handed on, once cancelled is set.
    static void walk(const QString& folder, const Found& found, const std::atomic<bool>& cancelled);

    // The folder above a dropped one: its files' base folder, under which
    // their tree is kept. A root is its own.
    static QString baseFolderOf(const QString& droppedFolder);

    // A file a walk passes over by its name alone.
    static bool isPassedOver(const QString& fileName);
};
