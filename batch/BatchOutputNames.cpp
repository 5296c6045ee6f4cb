#include "BatchOutputNames.h"

#include <QDir>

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
                               const QPersistentModelIndex& entry)
{
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? sourceName + extension : numbered(sourceName, extension, n);
        const QString key = keyOf(folder, name);
        const auto taken = m_taken.constFind(key);
        if (taken == m_taken.constEnd()) {
            m_taken.insert(key, entry);
            return name;
        }
        if (*taken == entry)
            return name;
    }
}

QString BatchOutputNames::numbered(const QString& sourceName, const QString& extension, int n)
{
    // A leading dot starts a hidden name, not an extension.
    const qsizetype dot = sourceName.lastIndexOf(QLatin1Char('.'));
    const qsizetype at = dot > 0 ? dot : sourceName.size();
    return sourceName.left(at) + QStringLiteral(" (%1)").arg(n) + sourceName.mid(at) + extension;
}
