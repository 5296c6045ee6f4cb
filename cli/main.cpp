// reelshift-cli: the converter's batch without a window, for scripts, servers
// and many machines. See --help.
#include "CliBatch.h"
#include "languages/Languages.h"
#include "CliOptions.h"
#include "ConsoleText.h"
#include "Interrupts.h"
#include "SourceFiles.h"

#include "batch/OutputDestination.h"
#include "filedetails/BatchFit.h"
#include "outputfolder/OutputFolderCheck.h"
#include "platform/PathSeparator.h"
#include "profiles/ProfileTable.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

constexpr int kUsageError = 2;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("reelshift-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(REELSHIFT_VERSION));
    // The system's language: the command line has no menu to pick another.
    Languages::apply(QString());
    const bool terminal = ConsoleText::prepare();

    const CliParse parse = CliOptions::parse(QCoreApplication::arguments());
    switch (parse.outcome) {
    case CliParse::Outcome::Print:
        ConsoleText::out(parse.text);
        return 0;
    case CliParse::Outcome::UsageError:
        ConsoleText::error(parse.text.trimmed());
        return kUsageError;
    case CliParse::Outcome::ListProfiles:
        for (const std::string& name : profileNames())
            ConsoleText::out(QString::fromStdString(name) + QLatin1Char('\n'));
        return 0;
    case CliParse::Outcome::Convert:
        break;
    }
    const CliRequest& request = parse.request;

    // Every file would fail: say so once, and start nothing. Beside each
    // source, each source's folder is asked as its file starts.
    const OutputFolderProblem problem = request.destinations.besideSource ? OutputFolderProblem::None
                                                                          : outputFolderProblem(request.outputFolder);
    if (problem != OutputFolderProblem::None) {
        ConsoleText::error(outputFolderProblemText(request.outputFolder, problem).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return kUsageError;
    }

    const SourceFiles sources = SourceFiles::gather(request.sources, QDir::currentPath());
    for (const QString& note : sources.notes)
        ConsoleText::error(note);
    if (sources.files.isEmpty()) {
        ConsoleText::error(QCoreApplication::translate("CliOptions", "No files to convert."));
        return kUsageError;
    }

    // Outputs that may not fit are said, not asked: the files' details are
    // not read here, so each counts at its source's size.
    if (const ProfileEntry* profile = findProfile(request.profile.toStdString())) {
        std::vector<FitEntry> entries;
        for (qsizetype i = 0; i < sources.files.size(); ++i) {
            const QString& file = sources.files[i];
            FitEntry entry;
            entry.source = file;
            const QString folder = file.left(std::max<qsizetype>(file.lastIndexOf(QLatin1Char(platform::kPathSeparator)), 0));
            entry.outputFolder
                = destinationFolder(request.destinations, request.outputFolder, folder, sources.baseFolders.value(i));
            entries.push_back(entry);
        }
        const std::vector<DriveShortfall> drives = drivesShort(entries, *profile, customProfile(request.custom));
        if (!drives.empty())
            ConsoleText::error(shortfallText(drives).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }

    const BatchReport::Kind kind = request.json ? BatchReport::Kind::Json
                                   : terminal   ? BatchReport::Kind::Terminal
                                                : BatchReport::Kind::Lines;
    CliBatch batch(request, sources, BatchReport::make(kind));
    Interrupts interrupts;
    QObject::connect(&interrupts, &Interrupts::interrupted, &batch, &CliBatch::interrupt);
    QObject::connect(&batch, &CliBatch::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    batch.start();
    app.exec();
    return batch.exitStatus();
}
