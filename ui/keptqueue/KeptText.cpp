/*
 * Encodes any text as one field of a line and reads it back. escape() works on UTF-16 code units
 * and its callers turn the result into UTF-8; unescape() takes those bytes, decodes them and
 * undoes the escapes, refusing a field it cannot parse. isDigits() and checksum() serve the
 * readers of the kept files, which test a field before they convert it.
 */
#include "KeptText.h"

#include <QCryptographicHash>
#include <QStringDecoder>

namespace {

void appendCodeUnit(QString& out, char16_t unit)
{
    out += QStringLiteral("\\u%1").arg(unsigned(unit), 4, 16, QLatin1Char('0'));
}

} // namespace

namespace keptText {

// ASCII digits alone: a sign, a space or an empty field fails. The length is not limited, so
// callers bound it or check the conversion.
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

namespace {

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

} // namespace

QByteArray checksum(const QByteArray& body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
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
            // Both halves of a valid pair are copied here; the extra step keeps the low half from
            // being taken for an unpaired one next round.
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            appendCodeUnit(out, unit);
        } else if (unit == u'\\') {
            // Doubled so that the folder C:\temp, written C:\\temp, does not come back with a tab
            // in it.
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
        // A backslash at the very end has nothing to escape, so the field is refused.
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
            // Stops on the last hex digit; the loop's own step then moves past it.
            i += 4;
            break;
        }
        default: return std::nullopt;
        }
    }
    return out;
}

} // namespace keptText
