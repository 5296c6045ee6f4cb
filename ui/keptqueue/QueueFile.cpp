#include "QueueFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

namespace {

const QByteArray kMagic = QByteArrayLiteral("ReelshiftQueue");
const QByteArray kEntries = QByteArrayLiteral("entries");
const QByteArray kChecksum = QByteArrayLiteral("sha256");
constexpr char kFieldSeparator = '\t';
constexpr int kFields = 4;

bool isDigits(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QByteArray checksum(const QByteArray& body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
}

void appendCodeUnit(QString& out, char16_t unit)
{
    out += QStringLiteral("\\u%1").arg(unsigned(unit), 4, 16, QLatin1Char('0'));
}

// Tabs and line ends would split the line; other control characters and
// unpaired surrogates would not survive UTF-8. All become escapes.
QString escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t unit = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            appendCodeUnit(out, unit);
        } else if (unit == u'\\') {
            out += QLatin1String("\\\\");
        } else if (unit == u'\t') {
            out += QLatin1String("\\t");
        } else if (unit == u'\n') {
            out += QLatin1String("\\n");
        } else if (unit == u'\r') {
            out += QLatin1String("\\r");
        } else if (unit < 0x20 || unit == 0x7f) {
            appendCodeUnit(out, unit);
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<QString> unescape(const QByteArray& field)
{
    // A name may start with U+FEFF, which fromUtf8() drops as a byte-order mark.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder(field);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text.at(i).unicode()) {
        case u'\\': out += QLatin1Char('\\'); break;
        case u't': out += QLatin1Char('\t'); break;
        case u'n': out += QLatin1Char('\n'); break;
        case u'r': out += QLatin1Char('\r'); break;
        case u'u': {
            // Exactly four hex digits follow.
            if (i + 4 >= text.size())
                return std::nullopt;
            uint unit = 0;
            for (int k = 1; k <= 4; ++k) {
                const int digit = hexValue(text.at(i + k));
                if (digit < 0)
                    return std::nullopt;
                unit = unit * 16 + uint(digit);
            }
            out += QChar(char16_t(unit));
            i += 4;
            break;
        }
        default: return std::nullopt;
        }
    }
    return out;
}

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
        body += QByteArray::number(int(entry.mark));
        body += kFieldSeparator;
        body += escape(entry.name).toUtf8();
        body += kFieldSeparator;
        body += escape(entry.folder).toUtf8();
        body += kFieldSeparator;
        body += escape(entry.reason).toUtf8();
        body += '\n';
    }
    QByteArray data = kMagic + ' ' + QByteArray::number(kVersion) + '\n';
    data += kEntries + ' ' + QByteArray::number(entries.size()) + ' ' + kChecksum + ' ' + checksum(body) + '\n';
    data += body;
    return data;
}

QueueFile::Contents QueueFile::decode(const QByteArray& data)
{
    const Contents unreadable{State::Unreadable, {}};

    const qsizetype firstEnd = data.indexOf('\n');
    if (firstEnd < 0)
        return unreadable;
    const QList<QByteArray> first = data.left(firstEnd).split(' ');
    if (first.size() < 2 || first[0] != kMagic || !isDigits(first[1]))
        return unreadable;
    bool ok = false;
    const int version = first[1].toInt(&ok);
    // A later version may lay out everything after its version differently.
    if (!ok || version > kVersion)
        return {State::NewerVersion, {}};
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
    if (!ok || header[3] != checksum(body) || (!body.isEmpty() && !body.endsWith('\n')))
        return unreadable;

    Contents contents{State::Readable, {}};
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
    const auto fail = [error](const QFileDevice& file) {
        if (error)
            *error = file.errorString();
        return false;
    };
    if (entries.isEmpty()) {
        QFile file(path);
        return !QFileInfo::exists(path) || file.remove() || fail(file);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray data = encode(entries);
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
                                                                 : QStringLiteral("only part of it could be written");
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
    if (!QFileInfo::exists(path))
        return {State::Missing, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {State::Unreadable, {}};
    return decode(file.readAll());
}

QString QueueFile::setAside(const QString& path, State state)
{
    const QString why = state == State::NewerVersion ? QStringLiteral(".newer-version") : QStringLiteral(".unreadable");
    QString target = path + why;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = path + why + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}
