#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The files a command line names: each file as it is, each folder as its
// media files, by name (its subfolders are not entered). Paths come back
// absolute, with the platform's separators.
struct SourceFiles {
    Q_DECLARE_TR_FUNCTIONS(SourceFiles)
public:
    QStringList files;
    QStringList notes; // what was left out, and why

    static SourceFiles gather(const QStringList& given, const QString& currentFolder);
    // Whether a file's extension is one of the sound and video files a
    // folder is taken for.
    static bool isMediaFile(const QString& name);
};
