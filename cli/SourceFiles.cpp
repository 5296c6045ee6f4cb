#include "SourceFiles.h"

#include "sourcefolders/FolderWalk.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>

SourceFiles SourceFiles::gather(const QStringList& given, const QString& currentFolder)
{
    SourceFiles result;
    const QDir current(currentFolder);
    const std::atomic<bool> never{false};
    for (const QString& word : given) {
        const QString path = QDir::cleanPath(current.absoluteFilePath(word));
        if (!QFileInfo(path).isDir()) {
            // A file that is missing or no media fails with the tool's reason,
            // as it would in the window.
            result.files << QDir::toNativeSeparators(path);
            result.baseFolders << QString();
            continue;
        }
        // A folder gives what a drop of it gives the window.
        const qsizetype before = result.files.size();
        const QString base = FolderWalk::baseFolderOf(path);
        FolderWalk::walk(
            path,
            [&result, &base](const QList<FoundFile>& files) {
                for (const FoundFile& file : files) {
                    result.files << file.folder + QDir::separator() + file.name;
                    result.baseFolders << base;
                }
            },
            never);
        if (result.files.size() == before)
            result.notes << tr("No sound or video files in %1").arg(QDir::toNativeSeparators(path));
    }
    return result;
}
