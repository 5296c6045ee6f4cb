#include "OutputDestination.h"

#include <QDir>

QString destinationFolder(const DestinationRules& rules, const QString& outputFolder, const QString& sourceFolder,
                          const QString& baseFolder)
{
    if (rules.besideSource)
        return sourceFolder;
    if (!rules.keepFolderStructure || baseFolder.isEmpty())
        return outputFolder;
    const QString below = QDir(QDir::fromNativeSeparators(baseFolder)).relativeFilePath(QDir::fromNativeSeparators(sourceFolder));
    // Only a folder that is below its base has a tree to keep: a kept queue
    // changed by hand never sends an output out of the output folder.
    if (below.isEmpty() || below == QLatin1String(".") || below.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(below))
        return outputFolder;
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(outputFolder) + QLatin1Char('/') + below));
}

QString folderToCheck(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char(':')))
        return folder + QDir::separator();
    return folder;
}
