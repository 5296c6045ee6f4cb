#pragma once

#include "KeptEntry.h"

#include <QByteArray>
#include <QString>

// Marks an earlier version of the program does not know (converted with
// problems), kept beside the queue file ("Reelshift.queue.marks"). The queue
// file itself holds, for such an entry, the nearest mark every version knows
// (converted), so an earlier version still reads the queue; this file, tied
// to the queue file it was written with by that file's stamp, tells this
// version the rest. One line per such entry: its row and its mark.
namespace newerMarks {

// The mark the queue file holds for a mark: itself, or the nearest one an
// earlier version knows.
QueueMark keptInQueueFile(QueueMark mark);

// The file's content for these entries and the queue file's stamp; empty when
// no entry has a newer mark.
QByteArray encode(const KeptEntries& entries, const QByteArray& stamp);
// Gives the entries read from the queue file of that stamp their newer marks.
// A file of another stamp, or not in this form, changes nothing.
void apply(KeptEntries& entries, const QByteArray& data, const QByteArray& stamp);

QString pathBeside(const QString& queuePath);

} // namespace newerMarks
