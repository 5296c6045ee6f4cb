#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// What a queued file holds, as the tool's probe read it. Kept on the entry in
// memory only (QueueDetailsRole), never with the kept queue.
struct MediaDetails {
    bool readable = false; // the probe read it as sound or video
    QString reason;        // why not, when it could not be read
    qint64 bytes = -1;     // the file's size; -1 when unknown
    double seconds = -1;   // its length; negative when unknown
    QString videoCodec;    // empty without a picture
    int width = 0;
    int height = 0;
    double frameRate = 0;
    QString audioCodec; // empty without sound
    int sampleRate = 0;
    int channels = 0;

    bool hasVideo() const { return !videoCodec.isEmpty(); }
    bool hasAudio() const { return !audioCodec.isEmpty(); }

    // From the probe's standard output ("size: ", "duration: ", "video: ",
    // "audio: ", "error: " lines) and whether it ended well.
    static MediaDetails fromProbe(const QByteArray& output, bool endedWell);
};

Q_DECLARE_METATYPE(MediaDetails)
