/*
 * Picks where converted files go by default: an installed program gets the folder in Videos at
 * once, any other copy tries Media beside itself and falls back to Videos when the check of that
 * folder finds a problem.
 */
#include "DefaultOutputFolder.h"

#include "InstalledProgram.h"
#include "OutputFolderCheck.h"

#include "platform/FileQueries.h"
#include "platform/PathSeparator.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

DefaultOutputFolder defaultOutputFolder(const QString& programFolder)
{
    const QString separator(QLatin1Char(platform::kPathSeparator));
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    const DefaultOutputFolder inVideos{QDir(videos).filePath(QStringLiteral("Reelshift")) + separator, true};
    if (isInstalledProgram(programFolder))
        return inVideos;
    const QString media = programFolder + separator + QStringLiteral("Media") + separator;
    const std::string mediaFolder = QFile::encodeName(media).toStdString();
    // Only the one folder is made, never its parents.
    if (!platform::isDirectory(mediaFolder))
        platform::makeDirectory(mediaFolder);
    // The result of makeDirectory() needs no test of its own: a folder that could not be made is
    // reported here as Missing.
    if (outputFolderProblem(media) == OutputFolderProblem::None)
        return {media, false};
    return inVideos;
}
