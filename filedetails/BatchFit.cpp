#include "BatchFit.h"

#include "OutputEstimate.h"

#include "batch/OutputDestination.h"
#include "batch/SizeText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

// A folder not made yet (one below the output folder, kept structure) is on
// the drive of the nearest folder above it that is there.
QString existingFolder(QString folder)
{
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).path();
        if (above == folder)
            break;
        folder = above;
    }
    return folder;
}

} // namespace

std::vector<DriveShortfall> drivesShort(const std::vector<FitEntry>& entries, const ProfileEntry& profile,
                                        const CustomProfile& custom, const FreeSpaceSource& freeSpace)
{
    std::vector<DriveShortfall> drives;
    QHash<QString, std::size_t> byName;   // drive -> its place in drives
    QHash<QString, QString> driveOfFolder; // asked once a folder
    for (const FitEntry& entry : entries) {
        QString drive = driveOfFolder.value(entry.outputFolder);
        if (!driveOfFolder.contains(entry.outputFolder)) {
            // A root is kept as "" (or "C:"): its own drive is asked.
            const QString folder = folderToCheck(entry.outputFolder);
            const platform::DiskSpace space = freeSpace(QFile::encodeName(existingFolder(folder)).toStdString());
            drive = space.known ? QString::fromStdString(space.drive) : QString();
            driveOfFolder.insert(entry.outputFolder, drive);
            if (space.known && !byName.contains(drive)) {
                byName.insert(drive, drives.size());
                DriveShortfall added;
                added.folder = QDir::toNativeSeparators(folder);
                added.free = space.freeBytes;
                drives.push_back(added);
            }
        }
        if (!byName.contains(drive))
            continue; // a folder that cannot be looked at fails as its file starts
        DriveShortfall& figures = drives[byName.value(drive)];
        const OutputEstimate estimate
            = entry.details ? estimateOutput(*entry.details, profile, custom) : OutputEstimate();
        if (estimate.known) {
            figures.needed += estimate.bytes;
        } else if (!entry.details || entry.details->readable) {
            figures.needed += quint64(std::max<qint64>(QFileInfo(entry.source).size(), 0));
            ++figures.guessed;
        }
        // An unreadable file fails at once and writes nothing.
    }
    std::vector<DriveShortfall> short_;
    for (const DriveShortfall& drive : drives) {
        if (drive.needed > drive.free)
            short_.push_back(drive);
    }
    return short_;
}

QString shortfallText(const std::vector<DriveShortfall>& drives)
{
    QStringList lines;
    int guessed = 0;
    for (const DriveShortfall& drive : drives) {
        lines << QCoreApplication::translate("BatchFit", "The converted files need about %1 on the drive of %2, "
                                                         "but only %3 is free there.")
                     .arg(sizeText(drive.needed), drive.folder, sizeText(drive.free));
        guessed += drive.guessed;
    }
    if (guessed > 0)
        lines << QCoreApplication::translate("BatchFit",
                                             "%n file(s) whose details are not read yet count at their own size, "
                                             "a guess.",
                                             nullptr, guessed);
    return lines.join(QLatin1Char('\n'));
}
