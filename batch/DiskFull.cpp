/*
 * Recognises a run that failed for want of disk space from its reason or log, reads the free space
 * noted there and words the message for the user.
 */
#include "DiskFull.h"

#include "SizeText.h"


bool isDiskFullFailure(const QString& reason, const QStringList& log)
{
    if (reason == QLatin1String("the disk is full"))
        return true;
    // The reason may be a general one, so the tool's own output is searched for the system's
    // wording.
    for (const QString& line : log) {
        if (line.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive)
            || line.contains(QLatin1String("There is not enough space on the disk"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

qint64 freeBytesWhenFull(const QStringList& log)
{
    static const QLatin1String prefix("free on the output's disk: ");
    for (const QString& line : log) {
        const qsizetype at = line.indexOf(prefix);
        if (at < 0)
            continue;
        bool ok = false;
        // The number ends at the first space: "4096 bytes" gives 4096. A line that does not parse
        // is passed over.
        const qint64 bytes = line.mid(at + prefix.size()).section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
        if (ok && bytes >= 0)
            return bytes;
    }
    return -1;
}

// freeBytes is unsigned, so the -1 of freeBytesWhenFull() must not be passed on; it would become a
// huge size.
QString diskFullMessage(const QString& folder, quint64 freeBytes)
{
    // Kept as the entry's reason, so in English: translated where it is shown.
    return QStringLiteral("The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept.")
        .arg(folder, sizeTextInEnglish(freeBytes));
}
