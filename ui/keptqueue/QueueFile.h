#pragma once

#include "KeptEntry.h"

#include <QByteArray>
#include <QString>

// The file that keeps the queue between runs. A versioned text format: a
// header line with the format's version, a line with the number of entries and
// a checksum of the rest, then one line per entry (mark, name, folder, reason,
// separated by tabs, with backslash escapes), so any name round-trips and a
// file cut short or changed by hand is recognised. Written whole under a
// temporary name and renamed over the old file only once every byte is
// written: a kill or a full disk at any moment leaves the old queue or the
// new one.
class QueueFile {
public:
    static constexpr int kVersion = 1;

    enum class State {
        Missing,      // nothing kept
        Readable,     // entries holds the queue
        Unreadable,   // empty, cut short, garbage, changed by hand
        NewerVersion  // written by a later version of the program
    };

    struct Contents {
        State state = State::Missing;
        KeptEntries entries;
        QByteArray stamp{}; // stampOf() the file read
    };

    static QByteArray encode(const KeptEntries& entries);
    static Contents decode(const QByteArray& data);
    // What tells one kept queue from another (its count and checksum), for
    // what is kept beside it.
    static QByteArray stampOf(const QByteArray& data);

    // Keeps the entries; an empty queue removes the file (nothing is kept).
    // False when the old file, if any, is still there; error then says why.
    static bool write(const QString& path, const KeptEntries& entries, QString* error = nullptr);
    // The same, of entries already encoded.
    static bool writeEncoded(const QString& path, const QByteArray& data, QString* error = nullptr);
    static Contents read(const QString& path);

    // Moves a file that cannot be read out of the way, under a name that says
    // why, beside it; never over an earlier one. Returns the new path, or the
    // empty text when it could not be moved.
    static QString setAside(const QString& path, State state);
};
