#pragma once

#include "batch/QueueMark.h"
#include "batch/RunRecord.h"

#include <QList>
#include <QString>


// One queue entry as it is kept on disk between runs.
struct KeptEntry {
    QString name;
    QString folder;
    QueueMark mark = QueueMark::None;
    QString reason;
    // The folder above the one it came in with; empty when it came alone.
    // Kept beside the queue file (KeptExtras.h).
    QString baseFolder{};
    // Its latest run, when it has run; kept beside the queue file.
    SharedRunRecord run{};

    // Never run, or running when the queue was last kept: the program ended
    // before it was done.
    bool notConverted() const { return mark == QueueMark::None || mark == QueueMark::Running; }

    bool operator==(const KeptEntry& other) const
    {
        return name == other.name && folder == other.folder && mark == other.mark && reason == other.reason
               && baseFolder == other.baseFolder
               && (run == other.run || (run && other.run && *run == *other.run));
    }
    bool operator!=(const KeptEntry& other) const { return !(*this == other); }
};

using KeptEntries = QList<KeptEntry>;
