#include "FolderWalk.h"

#include "MediaExtensions.h"

#include "outputfolder/OutputFolderCheck.h"
#include "platform/TemporaryName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// Names as a file manager orders them: letters in any case alike, a run of
// digits by its value. The same on every system, whatever its locale.
int compareNames(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && a.at(i).isDigit())
                ++i;
            while (j < b.size() && b.at(j).isDigit())
                ++j;
            // Without leading zeros, a longer run is a larger number.
            QStringView numberA = QStringView(a).mid(startA, i - startA);
            QStringView numberB = QStringView(b).mid(startB, j - startB);
            while (numberA.size() > 1 && numberA.front() == QLatin1Char('0'))
                numberA = numberA.mid(1);
            while (numberB.size() > 1 && numberB.front() == QLatin1Char('0'))
                numberB = numberB.mid(1);
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size() ? -1 : 1;
            if (const int order = numberA.compare(numberB))
                return order;
            continue;
        }
        const char32_t x = a.at(i).toCaseFolded().unicode();
        const char32_t y = b.at(j).toCaseFolded().unicode();
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return a.compare(b); // the same but for case or zeros: still one order
}

struct Walker {
    const FolderWalk::Found& found;
    const std::atomic<bool>& cancelled;
    QSet<QString> walked; // canonical paths

    static void sortByName(QFileInfoList& entries)
    {
        std::sort(entries.begin(), entries.end(),
                  [](const QFileInfo& a, const QFileInfo& b) { return compareNames(a.fileName(), b.fileName()) < 0; });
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
        for (const QFileInfo& folder : folders) {
            // A leading dot hides a folder on Linux; the same name on
            // Windows is passed over alike.
            if (!folder.fileName().startsWith(QLatin1Char('.')))
                walk(folder.filePath());
        }
    }
};

} // namespace

void FolderWalk::walk(const QString& folder, const Found& found, const std::atomic<bool>& cancelled)
{
    Walker walker{found, cancelled, {}};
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
