#pragma once

#include <QString>
#include <QStringList>

// Which files of a dropped folder are media files FFmpeg can read: told by
// the name's extension alone. A folder of thousands of files is added in a
// moment that way; reading each file's first bytes (or asking FFmpeg) would
// open every file, which takes minutes on a network share or a camera card,
// for little gain: FFmpeg's own readers are chosen by extension first too,
// and a file that only looks like one fails with its reason like any other.
// The list is of containers and sound files that FFmpeg reads and people
// keep; images, subtitles, playlists and documents are left out.
const QStringList& mediaExtensions(); // lower case, without the dot

// True when the name ends in one of them, in any letter case.
bool isMediaFileName(const QString& fileName);
