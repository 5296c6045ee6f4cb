/*
 * Tells an installed copy by a marker file in the program folder, and whether some folder lies
 * within that copy once links are resolved.
 */
#include "InstalledProgram.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString installedMarkName()
{
    return QStringLiteral(REELSHIFT_INSTALLED_MARK);
}

bool isInstalledProgram(const QString& programFolder)
{
    return QFileInfo(QDir(programFolder).filePath(installedMarkName())).isFile();
}

bool isInsideInstalledProgram(const QString& folder)
{
    const QString program = QFile::decodeName(QByteArray::fromStdString(platform::programFolder()));
    if (!isInstalledProgram(program))
        return false;
    // Through links, as a write would go.
    const QString programPath = QFileInfo(program).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so such a folder counts as
    // outside.
    const QString folderPath = QFileInfo(folder).canonicalFilePath();
    if (programPath.isEmpty() || folderPath.isEmpty())
        return false;
    // The added slash keeps siblings out: /opt/app2 is not inside /opt/app.
    return folderPath == programPath || folderPath.startsWith(programPath + QLatin1Char('/'));
}
