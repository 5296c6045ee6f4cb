#include "OutputFolderCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

OutputFolderProblem outputFolderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.exists())
        return OutputFolderProblem::Missing;
    if (!info.isDir())
        return OutputFolderProblem::NotAFolder;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".reelshift-probe-XXXXXX")));
    if (!probe.open())
        return OutputFolderProblem::NotWritable;
    return OutputFolderProblem::None;
}

QString outputFolderProblemText(const QString& folder, OutputFolderProblem problem)
{
    QString what;
    switch (problem) {
    case OutputFolderProblem::Missing:
        what = QStringLiteral("The output folder does not exist:");
        break;
    case OutputFolderProblem::NotAFolder:
        what = QStringLiteral("The output folder is a file, not a folder:");
        break;
    case OutputFolderProblem::NotWritable:
        what = QStringLiteral("Converted files cannot be written to the output folder:");
        break;
    case OutputFolderProblem::None:
        return {};
    }
    return what + QStringLiteral("\n%1").arg(QDir::toNativeSeparators(folder));
}

QString outputFolderMessage(const QString& folder, OutputFolderProblem problem)
{
    if (problem == OutputFolderProblem::None)
        return {};
    return outputFolderProblemText(folder, problem)
           + QStringLiteral("\n\nChoose another folder with the Select Folder... button or with "
                            "Tools > Select Folder..., then convert again.");
}
