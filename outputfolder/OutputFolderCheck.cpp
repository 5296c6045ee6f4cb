/*
 * Finds out whether a folder can take files and words the answer for the user.
 * outputFolderProblem() goes from plain queries to a real write and stops at the first obstacle;
 * its result then goes, with the same folder, to one of the text functions. outputFolderMessage()
 * builds on outputFolderProblemText(), and both are translated, while outputFolderReason() stays
 * in English. For None all three texts are empty.
 */
#include "OutputFolderCheck.h"

#include "InstalledProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

OutputFolderProblem outputFolderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    // exists() follows links, so a link whose target is gone counts as Missing.
    if (folder.isEmpty() || !info.exists())
        return OutputFolderProblem::Missing;
    if (!info.isDir())
        return OutputFolderProblem::NotAFolder;
    // Before the probe, which would itself be a write there.
    if (isInsideInstalledProgram(folder))
        return OutputFolderProblem::InstalledProgram;
    // QTemporaryFile puts other characters in place of the XXXXXX to get an unused name, so the
    // probe replaces no file already there; its destructor removes the probe on return.
    QTemporaryFile probe(QDir(folder).filePath(QLatin1String(kProbeNamePrefix) + QStringLiteral("XXXXXX")));
    if (!probe.open())
        return OutputFolderProblem::NotWritable;
    return OutputFolderProblem::None;
}

QString outputFolderProblemText(const QString& folder, OutputFolderProblem problem)
{
    QString what;
    // There is no default: a value added to the enum without a case here would yield the folder
    // alone, with no sentence before it.
    switch (problem) {
    case OutputFolderProblem::Missing:
        what = QCoreApplication::translate("OutputFolder", "The output folder does not exist:");
        break;
    case OutputFolderProblem::NotAFolder:
        what = QCoreApplication::translate("OutputFolder", "The output folder is a file, not a folder:");
        break;
    case OutputFolderProblem::NotWritable:
        what = QCoreApplication::translate("OutputFolder", "Converted files cannot be written to the output folder:");
        break;
    case OutputFolderProblem::InstalledProgram:
        what = QCoreApplication::translate("OutputFolder",
                                           "The output folder is the installed program's own folder, where "
                                           "nothing is written:");
        break;
    case OutputFolderProblem::None:
        return {};
    }
    // arg() runs once, on this short template alone, so a "%1" in the path or in the translation
    // stays as it is.
    return what + QStringLiteral("\n%1").arg(QDir::toNativeSeparators(folder));
}

QString outputFolderMessage(const QString& folder, OutputFolderProblem problem)
{
    if (problem == OutputFolderProblem::None)
        return {};
    return outputFolderProblemText(folder, problem)
           + QStringLiteral("\n\n")
           + QCoreApplication::translate("OutputFolder", "Choose another folder with the Select Folder... button or with "
                                                         "Tools > Select Folder..., then convert again.");
}

QString outputFolderReason(const QString& folder, OutputFolderProblem problem)
{
    // Kept in English with the entry, as the tool's reasons are; shown
    // translated where it is shown.
    const QString shown = QDir::toNativeSeparators(folder);
    switch (problem) {
    case OutputFolderProblem::Missing:
        return QStringLiteral("the folder %1 does not exist").arg(shown);
    case OutputFolderProblem::NotAFolder:
        return QStringLiteral("%1 is a file, not a folder").arg(shown);
    case OutputFolderProblem::NotWritable:
        return QStringLiteral("files cannot be written to the folder %1").arg(shown);
    case OutputFolderProblem::InstalledProgram:
        return QStringLiteral("%1 is the installed program's own folder").arg(shown);
    case OutputFolderProblem::None:
        break;
    }
    return {};
}
