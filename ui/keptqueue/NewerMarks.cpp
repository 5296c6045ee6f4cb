/*
 * Keeps beside the queue file the marks that file can only hold in a simpler form. encode() lists
 * just the rows whose mark changes under keptInQueueFile(), and apply() puts them back on entries
 * read from the queue file with the same stamp. apply() takes all of the lines or none.
 */
#include "NewerMarks.h"

#include "KeptText.h"

namespace newerMarks {

namespace {

const QByteArray kMagic = QByteArrayLiteral("ReelshiftMarks 1");

} // namespace

QueueMark keptInQueueFile(QueueMark mark)
{
    return mark == QueueMark::ConvertedWithProblems ? QueueMark::Converted : mark;
}

QByteArray encode(const KeptEntries& entries, const QByteArray& stamp)
{
    QByteArray body;
    for (qsizetype row = 0; row < entries.size(); ++row) {
        const QueueMark mark = entries[row].mark;
        if (keptInQueueFile(mark) != mark)
            body += QByteArray::number(row) + ' ' + QByteArray::number(int(mark)) + '\n';
    }
    return body.isEmpty() ? QByteArray() : kMagic + '\n' + stamp + '\n' + body;
}

void apply(KeptEntries& entries, const QByteArray& data, const QByteArray& stamp)
{
    QList<QByteArray> lines = data.split('\n');
    // Three pieces are the least a whole file splits into: magic, stamp and the empty piece after
    // the last line end.
    if (lines.size() < 3 || lines[0] != kMagic || lines[1] != stamp || !lines.last().isEmpty())
        return;
    lines.removeLast();
    // Changed on a copy, so a bad line further down leaves the caller's entries as they were.
    KeptEntries marked = entries;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() != 2 || !keptText::isDigits(fields[0]) || !keptText::isDigits(fields[1])
            || fields[0].size() > 9 || fields[1].size() > 2)
            return;
        // At most nine digits got this far, so the conversion cannot overflow; rows count from 0.
        const qsizetype row = fields[0].toLongLong();
        const int number = fields[1].toInt();
        if (row >= marked.size() || number > int(kLastQueueMark))
            return;
        // Only where the queue file holds this mark's nearest one: a queue
        // changed since by an earlier version keeps what that one wrote.
        const QueueMark mark = QueueMark(number);
        if (marked[row].mark != keptInQueueFile(mark))
            return;
        marked[row].mark = mark;
    }
    entries = marked;
}

QString pathBeside(const QString& queuePath)
{
    return queuePath + QLatin1String(".marks");
}

} // namespace newerMarks
