#pragma once

#include <Qt>

// How a queue entry's latest run ended, or that it is running now. Kept on the
// entry's item in lstFilename, beside its failure reason.
// ConvertedWithProblems: the file is in place, but the source was found cut
// off or damaged. Skipped: not converted, its output was already there
// (Tools > "If the Output Exists" at "Skip").
enum class QueueMark {
    None = 0,
    Running = 1,
    Converted = 2,
    Failed = 3,
    Stopped = 4,
    ConvertedWithProblems = 5,
    Skipped = 6
};

// The newest mark this version knows: a number above it is none of its.
constexpr QueueMark kLastQueueMark = QueueMark::Skipped;

// Item data roles of the entries of lstFilename.
constexpr int QueueMarkRole = Qt::UserRole + 1;   // int(QueueMark)
constexpr int QueueReasonRole = Qt::UserRole + 2; // QString: why the run failed or was stopped, or the
                                                  // problems of one converted with problems; for a running or
                                                  // converted entry, why its output has another name
// int: the running entry's latest percentage, -1 while its tool has told none;
// absent when it is not running. Changes often and is never kept.
constexpr int QueueProgressRole = Qt::UserRole + 3;
// bool: the running entry's tool is paused; absent when it is not. Never kept.
constexpr int QueuePausedRole = Qt::UserRole + 4;
// SharedRunRecord: the entry's latest run, from its end on; absent while it has
// never run.
constexpr int QueueRunRole = Qt::UserRole + 5;
// MediaDetails (filedetails/): what the entry's file holds, once read; absent
// until then. In memory only, never kept.
constexpr int QueueDetailsRole = Qt::UserRole + 6;
// QString, on the entry's line of lstPath: the folder above the one it came
// in with (a dropped folder's parent), so its output can keep the tree below;
// absent for a file that came alone.
constexpr int QueueBaseFolderRole = Qt::UserRole;
