/*
 * Reads the probe's "key: value" lines into a MediaDetails, then decides whether the file counts
 * as readable. Unknown keys and lines of another shape are skipped, and a repeated key overwrites
 * the earlier value.
 */
#include "MediaDetails.h"

#include <QCoreApplication>
#include <QList>

MediaDetails MediaDetails::fromProbe(const QByteArray& output, bool endedWell)
{
    MediaDetails details;
    for (QByteArray line : output.split('\n')) {
        line = line.trimmed();
        // The first ": " splits the line, so "error: open: denied" keeps "open: denied" as its
        // reason.
        const int colon = line.indexOf(": ");
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon);
        const QByteArray value = line.mid(colon + 2);
        const QList<QByteArray> words = value.split(' ');
        if (key == "size") {
            details.bytes = value.toLongLong();
        } else if (key == "duration") {
            details.seconds = value.toDouble();
        } else if (key == "video" && words.size() == 3) {
            details.videoCodec = QString::fromUtf8(words[0]);
            // For "video: h264 1280x720 25" this gives a width of 1280 and a height of 720.
            const QList<QByteArray> size = words[1].split('x');
            if (size.size() == 2) {
                details.width = size[0].toInt();
                details.height = size[1].toInt();
            }
            details.frameRate = words[2].toDouble();
        } else if (key == "audio" && words.size() == 3) {
            details.audioCodec = QString::fromUtf8(words[0]);
            details.sampleRate = words[1].toInt();
            details.channels = words[2].toInt();
        } else if (key == "error") {
            details.reason = QString::fromUtf8(value);
        }
    }
    // A clean exit is not enough: without a video or audio codec the file is unreadable.
    details.readable = endedWell && (details.hasVideo() || details.hasAudio());
    if (!details.readable && details.reason.isEmpty())
        details.reason = QCoreApplication::translate("MediaDetails", "its details could not be read");
    return details;
}
