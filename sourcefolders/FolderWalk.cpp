#include "FolderWalk.h"

#include "MediaExtensions.h"

#include "outputfolder/OutputFolderCheck.h"
#include "platform/TemporaryName.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

struct Walker {
    const FolderWalk::Found& found;
    const std::atomic<bool>& cancelled;
    QCollator collator;
    QSet<QString> walked; // canonical paths

    void sortByName(QFileInfoList& entries) const
    {
        std::sort(entries.begin(), entries.end(), [this](const QFileInfo& a, const QFileInfo& b) {
            const int order = collator.compare(a.fileName(), b.fileName());
            return order != 0 ? order < 0 : a.fileName() < b.fileName();
        });
    }

    void walk(const QString& path)
    {
        if (cancelled.load())
            return;
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty() || walked.contains(canonical))
            return;
        walked.insert(canonical);

        const QDir dir(path);
        // Hidden ones are not listed (nor, on Windows, system files).
        QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable);
        QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        sortByName(files);
        sortByName(folders);

        QList<FoundFile> here;
        const QString shownFolder = QDir::toNativeSeparators(QDir::cleanPath(dir.absolutePath()));
        for (const QFileInfo& file : files) {
            const QString name = file.fileName();
            if (!FolderWalk::isPassedOver(name) && isMediaFileName(name))
                here.append({shownFolder, name});
        }
        if (!here.isEmpty())
            found(std::move(here));
        for (const QFileInfo& folder : folders)
            walk(folder.filePath());
    }
};

} // namespace

void FolderWalk::walk(const QString& folder, const Found& found, const std::atomic<bool>& cancelled)
{
    Walker walker{found, cancelled, QCollator(), {}};
    walker.collator.setNumericMode(true);
    walker.collator.setCaseSensitivity(Qt::CaseInsensitive);
    walker.walk(folder);
}

QString FolderWalk::baseFolderOf(const QString& droppedFolder)
{
    const QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(droppedFolder)));
    const QString parent = info.isRoot() ? info.absoluteFilePath() : info.absolutePath();
    return QDir::toNativeSeparators(parent);
}

bool FolderWalk::isPassedOver(const QString& fileName)
{
    // On Windows a name with a leading dot is not hidden: the tool's
    // temporary files and the output folder's probe are told by their form.
    return fileName.startsWith(QLatin1Char('.'))
           || platform::looksLikeTemporaryName(QFile::encodeName(fileName).toStdString())
           || fileName.startsWith(QLatin1String(kProbeNamePrefix));
}
