/*
 * Finds each entry an output name no other entry of the batch holds, counting up from the plain
 * name and remembering every name given until clear().
 */
#include "BatchOutputNames.h"

#include "OutputDestination.h"

#include <QDir>
#include <QFileInfo>

namespace {

// "Media/" and "Media" name one folder; so do "a//b" and "a/b".
QString keyOf(const QString& folder, const QString& name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

} // namespace

void BatchOutputNames::clear()
{
    m_taken.clear();
}

QString BatchOutputNames::take(const QString& folder, const QString& sourceName, const QString& extension,
                               const QPersistentModelIndex& entry, bool avoidExisting)
{
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? sourceName + extension : numbered(sourceName, extension, n);
        const QString key = keyOf(folder, name);
        const auto taken = m_taken.constFind(key);
        if (taken == m_taken.constEnd()) {
            // The disk is asked only about names not yet taken, so an entry converted again gets
            // its own name back though its output file is now there.
            if (avoidExisting && exists(folder, name))
                continue;
            m_taken.insert(key, entry);
            return name;
        }
        if (*taken == entry)
            return name;
    }
}

bool BatchOutputNames::exists(const QString& folder, const QString& name)
{
    const QFileInfo file(QDir(folderToCheck(folder)).filePath(name));
    // exists() follows a link to its target, so a broken link needs the second test.
    return file.exists() || file.isSymLink();
}

QString BatchOutputNames::numbered(const QString& sourceName, const QString& extension, int n)
{
    // A leading dot starts a hidden name, not an extension.
    const qsizetype dot = sourceName.lastIndexOf(QLatin1Char('.'));
    // Without a dot past position 0 the number goes after the whole name: ".hidden" with ".avi"
    // gives ".hidden (2).avi".
    const qsizetype at = dot > 0 ? dot : sourceName.size();
    return sourceName.left(at) + QStringLiteral(" (%1)").arg(n) + sourceName.mid(at) + extension;
}
