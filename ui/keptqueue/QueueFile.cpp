/*
 * Turns the queue into checked text and back, and puts that text on disk. encode() builds the body
 * first, because the second header line holds its checksum; that line also serves as the stamp
 * that ties the files beside the queue to it. decode() checks from the outside in: version,
 * header, checksum, then each line and the count, and one failure rejects the whole file. Both
 * write() and KeptExtras go through writeEncoded().
 */
#include "QueueFile.h"

#include "KeptExtras.h"
#include "KeptText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

const QByteArray kMagic = QByteArrayLiteral("ReelshiftQueue");
const QByteArray kEntries = QByteArrayLiteral("entries");
const QByteArray kChecksum = QByteArrayLiteral("sha256");
constexpr char kFieldSeparator = '\t';
constexpr int kFields = 4;

using keptText::checksum;
using keptText::escape;
using keptText::isDigits;
using keptText::unescape;

bool failWith(const QFileDevice& file, QString* error)
{
    if (error)
        *error = file.errorString();
    return false;
}

// A raw tab can only be a separator, since escape() turns those inside the texts into \t. The mark
// is a single digit no higher than Stopped; encode() maps marks through
// KeptExtras::markAnEarlierVersionReads() before writing them.
std::optional<KeptEntry> decodeLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(kFieldSeparator);
    if (fields.size() != kFields || !isDigits(fields[0]) || fields[0].size() > 1)
        return std::nullopt;
    const int mark = fields[0].toInt();
    if (mark > int(QueueMark::Stopped))
        return std::nullopt;
    const std::optional<QString> name = unescape(fields[1]);
    const std::optional<QString> folder = unescape(fields[2]);
    const std::optional<QString> reason = unescape(fields[3]);
    if (!name || !folder || !reason)
        return std::nullopt;
    return KeptEntry{*name, *folder, QueueMark(mark), *reason};
}

} // namespace

QByteArray QueueFile::encode(const KeptEntries& entries)
{
    QByteArray body;
    for (const KeptEntry& entry : entries) {
        body += QByteArray::number(int(KeptExtras::markAnEarlierVersionReads(entry.mark)));
        body += kFieldSeparator;
        body += escape(entry.name).toUtf8();
        body += kFieldSeparator;
        body += escape(entry.folder).toUtf8();
        body += kFieldSeparator;
        body += escape(entry.reason).toUtf8();
        body += '\n';
    }
    QByteArray data = kMagic + ' ' + QByteArray::number(kVersion) + '\n';
    // For two entries this reads "entries 2 sha256 " and the checksum in hex. The checksum covers
    // the body alone, not the two header lines.
    data += kEntries + ' ' + QByteArray::number(entries.size()) + ' ' + kChecksum + ' ' + checksum(body) + '\n';
    data += body;
    return data;
}

// The second line without its line end, or empty when the data has fewer than two line ends. The
// count and checksum in it change with the body, so a file written beside another queue does not
// match.
QByteArray QueueFile::stampOf(const QByteArray& data)
{
    const qsizetype firstEnd = data.indexOf('\n');
    const qsizetype secondEnd = firstEnd < 0 ? -1 : data.indexOf('\n', firstEnd + 1);
    return secondEnd < 0 ? QByteArray() : data.mid(firstEnd + 1, secondEnd - firstEnd - 1);
}

QueueFile::Contents QueueFile::decode(const QByteArray& data)
{
    const Contents unreadable{State::Unreadable, {}, {}};

    const qsizetype firstEnd = data.indexOf('\n');
    if (firstEnd < 0)
        return unreadable;
    // Further fields are let through until the version is known: "ReelshiftQueue 2 x" has to count
    // as a newer version, not as garbage.
    const QList<QByteArray> first = data.left(firstEnd).split(' ');
    if (first.size() < 2 || first[0] != kMagic || !isDigits(first[1]))
        return unreadable;
    bool ok = false;
    // Digits too many for an int leave ok false, which counts as a newer version too.
    const int version = first[1].toInt(&ok);
    // A later version may lay out everything after its version differently.
    if (!ok || version > kVersion)
        return {State::NewerVersion, {}, {}};
    if (version != kVersion || first.size() != 2)
        return unreadable;

    const qsizetype secondEnd = data.indexOf('\n', firstEnd + 1);
    if (secondEnd < 0)
        return unreadable;
    const QList<QByteArray> header = data.mid(firstEnd + 1, secondEnd - firstEnd - 1).split(' ');
    if (header.size() != 4 || header[0] != kEntries || !isDigits(header[1]) || header[2] != kChecksum)
        return unreadable;
    const qlonglong count = header[1].toLongLong(&ok);
    const QByteArray body = data.mid(secondEnd + 1);
    // The line end required here is what lets the loop below find an end for each line it starts.
    // An empty body passes and gives no entries, which is readable if the count is 0.
    if (!ok || header[3] != checksum(body) || (!body.isEmpty() && !body.endsWith('\n')))
        return unreadable;

    Contents contents{State::Readable, {}, stampOf(data)};
    qsizetype start = 0;
    while (start < body.size()) {
        const qsizetype end = body.indexOf('\n', start);
        const std::optional<KeptEntry> entry = decodeLine(body.mid(start, end - start));
        if (!entry)
            return unreadable;
        contents.entries.append(*entry);
        start = end + 1;
    }
    if (contents.entries.size() != count)
        return unreadable;
    return contents;
}

bool QueueFile::write(const QString& path, const KeptEntries& entries, QString* error)
{
    const auto fail = [error](const QFileDevice& file) { return failWith(file, error); };
    if (entries.isEmpty()) {
        QFile file(path);
        // Reads left to right: no file is success, else the removal decides, and fail() fills in
        // the error and returns false.
        return !QFileInfo::exists(path) || file.remove() || fail(file);
    }
    return writeEncoded(path, encode(entries), error);
}

bool QueueFile::writeEncoded(const QString& path, const QByteArray& data, QString* error)
{
    const auto fail = [error](const QFileDevice& file) { return failWith(file, error); };
    // The result is not looked at: if the folder could not be made, the open below fails and gives
    // the reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Writes beside the file and renames over it on commit, after syncing
    // the new content to disk. Unbuffered: a buffered device writes its last
    // part inside commit(), which renames even when that write fails (a full
    // disk), putting a cut file over the good one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file);
    if (file.write(data) != data.size() || file.error() != QFileDevice::NoError) {
        // A short write sets no error of its own.
        const QString why = file.error() != QFileDevice::NoError ? file.errorString()
                                                                 : QCoreApplication::translate("QueueFile", "only part of it could be written");
        // Drops the temporary file, so the old queue stays in place.
        file.cancelWriting();
        if (error)
            *error = why;
        return false;
    }
    return file.commit() || fail(file);
}

QueueFile::Contents QueueFile::read(const QString& path)
{
    QFile file(path);
    // Asked before opening, so that a file that is there but cannot be opened is Unreadable, not
    // Missing. An empty file opens, and decode() then finds no line end and calls it Unreadable.
    if (!QFileInfo::exists(path))
        return {State::Missing, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {State::Unreadable, {}};
    return decode(file.readAll());
}

QString QueueFile::setAside(const QString& path, State state)
{
    const QString why = state == State::NewerVersion ? QStringLiteral(".newer-version") : QStringLiteral(".unreadable");
    // The first one set aside is "Reelshift.queue.unreadable", the next
    // "Reelshift.queue.unreadable-2", and so on. The link test is needed because exists() follows
    // links and says no for one whose target is gone.
    QString target = path + why;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = path + why + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}
