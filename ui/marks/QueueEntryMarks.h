#pragma once

#include "batch/QueueMark.h"
#include "batch/RunRecord.h"


#include <QString>
#include <QVariant>

class QListWidgetItem;

// Reading and writing the mark and reason an entry of lstFilename carries.
// A value that is no mark reads as QueueMark::None.
QueueMark queueMarkFrom(const QVariant& value);
QueueMark queueMarkOf(const QListWidgetItem* item);
QString queueReasonOf(const QListWidgetItem* item);
// Replaces both; a mark without a reason clears the reason.
void setQueueMark(QListWidgetItem* item, QueueMark mark, const QString& reason = QString());
// The entry's latest run; none while it has never run.
SharedRunRecord runRecordOf(const QListWidgetItem* item);
void setRunRecord(QListWidgetItem* item, SharedRunRecord record);
