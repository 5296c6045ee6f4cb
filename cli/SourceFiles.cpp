#include "SourceFiles.h"

#include "settings/SettingsLists.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// The custom extensions that are sound or video, and what people have
// besides: containers of today, phones' and cameras' files, lossless sound.
const QSet<QString>& mediaExtensions()
{
    static const QSet<QString> extensions = [] {
        QSet<QString> set;
        const QSet<QString> notMedia{QStringLiteral(".cda"), QStringLiteral(".m3u"), QStringLiteral(".wmz"),
                                     QStringLiteral(".wms"), QStringLiteral(".mid"), QStringLiteral(".midi"),
                                     QStringLiteral(".rmi"), QStringLiteral(".ram")};
        for (const QString& extension : SettingsLists::extensions()) {
            if (!notMedia.contains(extension))
                set.insert(extension.mid(1));
        }
        for (const char* extension : {"mkv", "webm", "m4v", "m4a", "mts", "m2ts", "ts", "vob", "ogv", "oga",
                                      "opus", "flac", "aac", "ac3", "amr", "wv", "ape", "mka", "3gpp", "f4v",
                                      "divx", "xvid", "mxf", "caf", "aifc"})
            set.insert(QString::fromLatin1(extension));
        return set;
    }();
    return extensions;
}

} // namespace

bool SourceFiles::isMediaFile(const QString& name)
{
    return mediaExtensions().contains(QFileInfo(name).suffix().toLower());
}

SourceFiles SourceFiles::gather(const QStringList& given, const QString& currentFolder)
{
    SourceFiles result;
    const QDir current(currentFolder);
    for (const QString& word : given) {
        const QString path = QDir::cleanPath(current.absoluteFilePath(word));
        const QFileInfo info(path);
        if (!info.isDir()) {
            // A file that is missing or no media fails with the tool's reason,
            // as it would in the window.
            result.files << QDir::toNativeSeparators(path);
            continue;
        }
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::LocaleAware);
        int taken = 0;
        for (const QFileInfo& entry : entries) {
            if (!isMediaFile(entry.fileName()))
                continue;
            result.files << QDir::toNativeSeparators(entry.absoluteFilePath());
            ++taken;
        }
        if (taken == 0)
            result.notes << tr("No sound or video files in %1").arg(QDir::toNativeSeparators(path));
    }
    return result;
}
