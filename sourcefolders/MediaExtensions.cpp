/*
 * Tells media files by the text after a name's last dot, looked up in a set filled once from the
 * single list here, so a new extension is added in that list alone.
 */
#include "MediaExtensions.h"

#include <QSet>

const QStringList& mediaExtensions()
{
    // Entries must stay in lower case: the lookup lowers the file's extension but not these, so
    // "MKV" here would match nothing.
    static const QStringList extensions{
        // video
        QStringLiteral("3g2"), QStringLiteral("3gp"), QStringLiteral("amv"), QStringLiteral("asf"),
        QStringLiteral("avi"), QStringLiteral("divx"), QStringLiteral("dv"), QStringLiteral("f4v"),
        QStringLiteral("flv"), QStringLiteral("m1v"), QStringLiteral("m2t"), QStringLiteral("m2ts"),
        QStringLiteral("m2v"), QStringLiteral("m4v"), QStringLiteral("mkv"), QStringLiteral("mod"),
        QStringLiteral("mov"), QStringLiteral("mp4"), QStringLiteral("mpe"), QStringLiteral("mpeg"),
        QStringLiteral("mpg"), QStringLiteral("mts"), QStringLiteral("mxf"), QStringLiteral("nut"),
        QStringLiteral("ogm"), QStringLiteral("ogv"), QStringLiteral("qt"), QStringLiteral("rm"),
        QStringLiteral("rmvb"), QStringLiteral("swf"), QStringLiteral("tod"), QStringLiteral("ts"),
        QStringLiteral("vob"), QStringLiteral("webm"), QStringLiteral("wmv"), QStringLiteral("wtv"),
        // sound
        QStringLiteral("aac"), QStringLiteral("ac3"), QStringLiteral("aif"), QStringLiteral("aifc"),
        QStringLiteral("aiff"), QStringLiteral("amr"), QStringLiteral("ape"), QStringLiteral("au"),
        QStringLiteral("caf"), QStringLiteral("dts"), QStringLiteral("eac3"), QStringLiteral("flac"),
        QStringLiteral("m4a"), QStringLiteral("m4b"), QStringLiteral("mka"), QStringLiteral("mp2"),
        QStringLiteral("mp3"), QStringLiteral("mpa"), QStringLiteral("oga"), QStringLiteral("ogg"),
        QStringLiteral("opus"), QStringLiteral("ra"), QStringLiteral("snd"), QStringLiteral("spx"),
        QStringLiteral("tta"), QStringLiteral("voc"), QStringLiteral("w64"), QStringLiteral("wav"),
        QStringLiteral("wma"), QStringLiteral("wv")};
    return extensions;
}

bool isMediaFileName(const QString& fileName)
{
    // Both iterators must belong to one list, which holds because mediaExtensions() returns a
    // reference to its static; returned by value, they would come from two different copies.
    static const QSet<QString> known(mediaExtensions().begin(), mediaExtensions().end());
    // Without a dot this is -1, which the test below refuses too. "Clip.One.MP4" gives 8, and
    // "mp4" is found; "clip.mp4.part" is judged by "part", and "clip." by an empty text, neither
    // listed.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name that is all extension (".mp4") is a hidden file, not a clip.
    return dot > 0 && known.contains(fileName.mid(dot + 1).toLower());
}
