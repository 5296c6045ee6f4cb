#pragma once

#include "QueueMark.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// What an entry's latest run came to, for its log window: kept on the entry's
// item (QueueRunRole, as a SharedRunRecord) and with the kept queue. An entry that has never run has
// none.
struct RunRecord {
    QString id; // one run's own, 32 hexadecimal digits: its log's name where it is kept
    QString source;
    QString destination;
    QString commandLine;
    QueueMark outcome = QueueMark::None;
    QString reason;
    qint64 started = 0; // milliseconds since the epoch
    qint64 ended = 0;
    QStringList log;         // the tool's log lines, oldest first
    qint64 logLinesDropped = 0; // earlier lines the bound let go
    // Put back from the kept queue as its id alone: the rest is read from
    // its file when it is shown.
    bool keptOnly = false;

    bool operator==(const RunRecord& other) const
    {
        return id == other.id && source == other.source && destination == other.destination && commandLine == other.commandLine
               && outcome == other.outcome && reason == other.reason && started == other.started
               && ended == other.ended && log == other.log && logLinesDropped == other.logLinesDropped
               && keptOnly == other.keptOnly;
    }
    bool operator!=(const RunRecord& other) const { return !(*this == other); }
};

// Shared, never changed once made: a snapshot of thousands of entries copies
// a pointer each, not a log each.
using SharedRunRecord = std::shared_ptr<const RunRecord>;

Q_DECLARE_METATYPE(SharedRunRecord)
