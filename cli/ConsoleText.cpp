/*
 * Encodes the whole text before writing and passes fwrite the byte count, so a null character
 * inside it does not cut it short.
 */
#include "ConsoleText.h"

#include <cstdio>

namespace ConsoleText {

void out(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void error(const QString& line)
{
    const QByteArray bytes = (QStringLiteral("reelshift-cli: ") + line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace ConsoleText
