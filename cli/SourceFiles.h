#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The files a command line names: each file as it is, each folder as the
// media files in it and its subfolders, as a drop of it queues them in the
// window. Paths come back absolute, with the platform's separators.
// baseFolders, row for row with files: the folder above the one a file came
// with (as the window keeps it, for Keep Folder Structure); empty for a file
// named on its own.
struct SourceFiles {
    Q_DECLARE_TR_FUNCTIONS(SourceFiles)
public:
    QStringList files;
    QStringList baseFolders;
    QStringList notes; // what was left out, and why

    static SourceFiles gather(const QStringList& given, const QString& currentFolder);
};
