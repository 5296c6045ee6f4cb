/*
 * Turns a byte count into a short readable size, in the user's language or in fixed English; both
 * public functions share one private overload, whose flag picks the translation and the number
 * format together.
 */
#include "SizeText.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString sizeText(quint64 bytes, bool translated)
{
    if (bytes < 1024) {
        return translated ? QCoreApplication::translate("SizeText", "%n bytes", nullptr, int(bytes))
                          : QStringLiteral("%1 bytes").arg(bytes);
    }
    const char* const units[] = {QT_TRANSLATE_NOOP("SizeText", "%1 KB"), QT_TRANSLATE_NOOP("SizeText", "%1 MB"),
                                 QT_TRANSLATE_NOOP("SizeText", "%1 GB"), QT_TRANSLATE_NOOP("SizeText", "%1 TB")};
    double value = double(bytes) / 1024.0;
    int unit = 0;
    // Stops at TB, the last of the units, so larger sizes only grow in number. 1572864 bytes start
    // as 1536 KB and become 1.5 with unit 1, MB.
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    // One decimal where it still tells something: 1.5 MB, but 340 KB.
    const int decimals = value < 10.0 ? 1 : 0;
    if (!translated)
        return QString::fromLatin1(units[unit]).arg(QLocale::c().toString(value, 'f', decimals));
    return QCoreApplication::translate("SizeText", units[unit]).arg(QLocale().toString(value, 'f', decimals));
}

} // namespace

QString sizeText(quint64 bytes)
{
    return sizeText(bytes, true);
}

QString sizeTextInEnglish(quint64 bytes)
{
    return sizeText(bytes, false);
}
