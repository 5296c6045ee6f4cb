#include "KeptExtras.h"

#include "KeptText.h"
#include "QueueFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QByteArray kExtrasMagic = QByteArrayLiteral("ReelshiftQueueMore 1");

bool needsKeeping(const KeptEntry& entry)
{
    return !entry.baseFolder.isEmpty() || KeptExtras::markAnEarlierVersionReads(entry.mark) != entry.mark;
}

bool isKnownMark(int mark)
{
    return mark >= int(QueueMark::None) && mark <= int(kLastQueueMark);
}

} // namespace

KeptExtras::KeptExtras(const QString& queuePath)
    : m_path(queuePath + QLatin1String(".more"))
{
}

QueueMark KeptExtras::markAnEarlierVersionReads(QueueMark mark)
{
    switch (mark) {
    // Converted with problems: its output is in place.
    case QueueMark::ConvertedWithProblems: return QueueMark::Converted;
    // Skipped: not converted by this program, as an earlier version would
    // see an entry it never converted.
    case QueueMark::Skipped: return QueueMark::None;
    default: return mark;
    }
}

QByteArray KeptExtras::encode(const KeptEntries& entries, const QByteArray& stamp)
{
    QByteArray data = kExtrasMagic + '\n' + stamp + '\n';
    for (const KeptEntry& entry : entries)
        data += QByteArray::number(int(entry.mark)) + '\t' + keptText::escape(entry.baseFolder).toUtf8() + '\n';
    return data;
}

bool KeptExtras::write(const KeptEntries& entries, const QByteArray& stamp, QString* error) const
{
    if (std::none_of(entries.begin(), entries.end(), needsKeeping)) {
        QFile file(m_path);
        if (!QFileInfo::exists(m_path) || file.remove())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    return QueueFile::writeEncoded(m_path, encode(entries, stamp), error);
}

void KeptExtras::read(KeptEntries& entries, const QByteArray& stamp) const
{
    QFile file(m_path);
    // A line per entry: its mark, a tab and a folder of at most a few
    // thousand characters.
    const qint64 limit = 64 * 1024 * (qint64(entries.size()) + 1);
    if (entries.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > limit)
        return;
    decode(file.read(limit), entries, stamp);
}

void KeptExtras::decode(const QByteArray& data, KeptEntries& entries, const QByteArray& stamp)
{
    QList<QByteArray> lines = data.split('\n');
    // The magic, the stamp, a line per entry and what follows the last end.
    if (lines.size() != entries.size() + 3 || lines[0] != kExtrasMagic || lines[1] != stamp || !lines.last().isEmpty())
        return;
    KeptEntries read = entries;
    for (qsizetype row = 0; row < entries.size(); ++row) {
        const QList<QByteArray> fields = lines[row + 2].split('\t');
        if (fields.size() != 2 || !keptText::isDigits(fields[0]) || fields[0].size() > 2)
            return;
        const int mark = fields[0].toInt();
        const std::optional<QString> base = keptText::unescape(fields[1]);
        if (!isKnownMark(mark) || !base)
            return;
        // Only the mark the queue file stands in for: one it holds itself wins.
        if (markAnEarlierVersionReads(QueueMark(mark)) == read[row].mark)
            read[row].mark = QueueMark(mark);
        read[row].baseFolder = *base;
    }
    entries = read;
}
