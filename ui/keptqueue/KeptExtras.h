#pragma once

#include "KeptEntry.h"

#include <QByteArray>
#include <QString>

// What the queue file of an earlier version cannot hold, kept beside it in a
// file of its own (the queue file's name and ".more"), tied to the queue file
// it was written with by its stamp: each entry's base folder, and a mark that
// version does not know. The queue file holds the nearest mark that version
// knows, so it still reads it whole; this version puts the real one back.
class KeptExtras {
public:
    explicit KeptExtras(const QString& queuePath);
    const QString& path() const { return m_path; }

    // The mark the queue file holds for this one.
    static QueueMark markAnEarlierVersionReads(QueueMark mark);

    static QByteArray encode(const KeptEntries& entries, const QByteArray& stamp);
    // Writes them for the queue file of this stamp; with nothing to keep,
    // removes the file.
    bool write(const KeptEntries& entries, const QByteArray& stamp, QString* error = nullptr) const;
    // Gives the entries read from the queue file of this stamp what was kept
    // for them; a file of another queue file, or that cannot be read, gives
    // nothing.
    void read(KeptEntries& entries, const QByteArray& stamp) const;
    static void decode(const QByteArray& data, KeptEntries& entries, const QByteArray& stamp);

private:
    QString m_path;
};
