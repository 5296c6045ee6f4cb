/*
 * Stores runs as checksummed text files and ties them to the queue's rows through an index. A save
 * goes through write(), which encodes the runs whose ids are not yet in m_onDisk and then replaces
 * the index; removeUnused() afterwards deletes files by that same set. A start goes through
 * read(), which fills in ids alone, and readRun() decodes one log when it is asked for. m_listed
 * and m_onDisk have no lock, so write() and removeUnused() must not run at the same time on one
 * store.
 */
#include "RunLogStore.h"

#include "KeptText.h"
#include "QueueFile.h"

#include "engine/ToolOutputParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray kRunMagic = QByteArrayLiteral("ReelshiftRun 1");
const QByteArray kIndexMagic = QByteArrayLiteral("ReelshiftRuns 1");
const QByteArray kRunChecksum = QByteArrayLiteral("sha256 ");
const QString kSuffix = QStringLiteral(".log");
constexpr int kRunFields = 8; // before the log's lines

// One field is one line, so the format relies on escape() leaving no raw line end in the text.
QByteArray fieldOf(const QString& text)
{
    return keptText::escape(text).toUtf8() + '\n';
}

// The largest qint64 has 19 digits, so a number of up to 18 always fits and toLongLong() cannot
// overflow.
std::optional<qint64> numberOf(const QByteArray& text)
{
    if (!keptText::isDigits(text) || text.size() > 18)
        return std::nullopt;
    return text.toLongLong();
}

// A missing file, one over the limit and an empty one all come back as an empty array, which
// decode() and read() both refuse.
QByteArray readBounded(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return QByteArray();
    return file.read(limit);
}

} // namespace

RunLogStore::RunLogStore(const QString& queuePath)
    : m_folder(queuePath + QLatin1String(".logs"))
{
}

bool RunLogStore::isRunId(const QString& id)
{
    if (id.size() != 32)
        return false;
    for (const QChar c : id) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

QByteArray RunLogStore::encode(const RunRecord& record)
{
    QByteArray body;
    body += fieldOf(record.source);
    body += fieldOf(record.destination);
    body += fieldOf(record.commandLine);
    body += QByteArray::number(int(record.outcome)) + '\n';
    body += fieldOf(record.reason);
    body += QByteArray::number(record.started) + '\n';
    body += QByteArray::number(record.ended) + '\n';
    body += QByteArray::number(record.logLinesDropped) + '\n';
    // The log goes last because its length varies: decode() takes every line after the first
    // kRunFields as log. A new fixed field therefore needs kRunFields and the row numbers in
    // decode() changed with it.
    for (const QString& line : record.log)
        body += fieldOf(line);
    return kRunMagic + '\n' + kRunChecksum + keptText::checksum(body) + '\n' + body;
}

std::optional<RunRecord> RunLogStore::decode(const QByteArray& data)
{
    const qsizetype firstEnd = data.indexOf('\n');
    const qsizetype secondEnd = firstEnd < 0 ? -1 : data.indexOf('\n', firstEnd + 1);
    if (secondEnd < 0 || data.left(firstEnd) != kRunMagic)
        return std::nullopt;
    const QByteArray sum = data.mid(firstEnd + 1, secondEnd - firstEnd - 1);
    const QByteArray body = data.mid(secondEnd + 1);
    // The checksum covers the body alone; the magic line was compared by itself above.
    if (sum != kRunChecksum + keptText::checksum(body) || !body.endsWith('\n'))
        return std::nullopt;
    QList<QByteArray> lines = body.split('\n');
    // A body of two lines splits into three parts, the last one empty, because the body ends in a
    // line end.
    lines.removeLast(); // after the last line end
    if (lines.size() < kRunFields || lines.size() > kRunFields + qsizetype(ToolOutputParser::kMaxLogLines))
        return std::nullopt;

    RunRecord record;
    std::optional<QString> texts[4];
    // Row 3 is left out because it holds the outcome, a number; so texts[3] comes from row 4, the
    // reason.
    const int textRows[] = {0, 1, 2, 4};
    for (int i = 0; i < 4; ++i) {
        texts[i] = keptText::unescape(lines[textRows[i]]);
        if (!texts[i])
            return std::nullopt;
    }
    const std::optional<qint64> outcome = numberOf(lines[3]);
    const std::optional<qint64> started = numberOf(lines[5]);
    const std::optional<qint64> ended = numberOf(lines[6]);
    const std::optional<qint64> dropped = numberOf(lines[7]);
    // The outcome is held to the last mark here because the cast to QueueMark below checks
    // nothing.
    if (!outcome || *outcome > int(kLastQueueMark) || !started || !ended || !dropped)
        return std::nullopt;
    record.source = *texts[0];
    record.destination = *texts[1];
    record.commandLine = *texts[2];
    record.outcome = QueueMark(*outcome);
    record.reason = *texts[3];
    record.started = *started;
    record.ended = *ended;
    record.logLinesDropped = *dropped;
    for (qsizetype i = kRunFields; i < lines.size(); ++i) {
        const std::optional<QString> line = keptText::unescape(lines[i]);
        if (!line)
            return std::nullopt;
        record.log << *line;
    }
    return record;
}

// Joins the id into the path unchecked: callers pass only ids that isRunId() has accepted.
QString RunLogStore::runPath(const QString& id) const
{
    return m_folder + QLatin1Char('/') + id + kSuffix;
}

QString RunLogStore::indexPath() const
{
    return m_folder + QLatin1String("/index");
}

void RunLogStore::listOnce()
{
    if (m_listed)
        return;
    m_listed = true;
    // Matched by hand, not by a name filter: that is a regular expression,
    // whose per-thread stack a MinGW build frees wrongly as a thread that is
    // not Qt's (the writer's) ends, a crash.
    const QStringList files = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (!file.endsWith(kSuffix))
            continue;
        const QString id = file.chopped(kSuffix.size());
        // removeUnused() deletes by this set, so a file with any other name is never entered and
        // stays where it is.
        if (isRunId(id))
            m_onDisk.insert(id);
    }
}

// A run that fails to be written stays out of m_onDisk, so the next call tries it again. The index
// is written even then, and its own error is reported only if no run failed before it, so that the
// run's error is not overwritten.
bool RunLogStore::write(const KeptEntries& entries, const QByteArray& stamp, QString* error)
{
    listOnce();
    QByteArray index = kIndexMagic + '\n' + stamp + '\n';
    bool written = true;
    for (const KeptEntry& entry : entries) {
        const QString id = entry.run && isRunId(entry.run->id) ? entry.run->id : QString();
        // A run put back by its id alone is on disk already, or lost.
        if (!id.isEmpty() && !m_onDisk.contains(id) && !entry.run->keptOnly) {
            QDir().mkpath(m_folder);
            if (QueueFile::writeEncoded(runPath(id), encode(*entry.run), error))
                m_onDisk.insert(id);
            else
                written = false;
        }
        // An entry without a usable run still gets its line, an empty one, since read() matches by
        // row. With two entries of which only the second has a run, the index holds the magic, the
        // stamp, an empty line and the id.
        index += id.toLatin1() + '\n';
    }
    // An index naming a run that is not there only loses that run's log.
    return QueueFile::writeEncoded(indexPath(), index, written ? error : nullptr) && written;
}

void RunLogStore::removeUnused(const KeptEntries& entries)
{
    listOnce();
    QSet<QString> kept;
    for (const KeptEntry& entry : entries) {
        if (entry.run)
            kept.insert(entry.run->id);
    }
    for (auto it = m_onDisk.begin(); it != m_onDisk.end();) {
        // A file that cannot be removed keeps its id in the set, so a later call tries again.
        if (kept.contains(*it) || !QFile::remove(runPath(*it)))
            ++it;
        else
            it = m_onDisk.erase(it);
    }
    if (entries.isEmpty()) {
        QFile::remove(indexPath());
        // rmdir() removes only an empty folder, so one that still holds some other file stays.
        QDir().rmdir(m_folder);
    }
}

void RunLogStore::read(KeptEntries& entries, const QByteArray& stamp) const
{
    // An id with its line end takes 33 bytes, so 64 per entry leaves room, with four more shares
    // for the lines at the top: two entries allow 384 bytes.
    const QByteArray index = readBounded(indexPath(), 64 * (entries.size() + 4));
    QList<QByteArray> lines = index.split('\n');
    // The magic, the stamp, a line per entry and what follows the last end.
    if (lines.size() != entries.size() + 3 || lines[0] != kIndexMagic || lines[1] != stamp || !lines.last().isEmpty())
        return;
    for (qsizetype row = 0; row < entries.size(); ++row) {
        const QString id = QString::fromLatin1(lines[row + 2]);
        // An empty line, from an entry kept without a run, ends up here too and leaves that entry
        // as it was.
        if (!isRunId(id))
            continue;
        RunRecord run;
        run.id = id;
        run.keptOnly = true;
        entries[row].run = std::make_shared<const RunRecord>(run);
    }
}

std::optional<RunRecord> RunLogStore::readRun(const QString& id) const
{
    if (!isRunId(id))
        return std::nullopt;
    std::optional<RunRecord> record = decode(readBounded(runPath(id), kMaxRunFileBytes));
    // The id is not part of the encoded record; it comes from the file's name.
    if (record)
        record->id = id;
    return record;
}
