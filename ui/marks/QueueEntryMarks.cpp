/*
 * Keeps an entry's mark, reason and latest run in the list item's data roles and reads them back,
 * giving a neutral result for a null item or an unusable value.
 */
#include "QueueEntryMarks.h"

#include <QListWidgetItem>

QueueMark queueMarkFrom(const QVariant& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    // Skipped is tested apart from the None to Stopped range; a number outside both reads as None.
    const bool known = (number >= int(QueueMark::None) && number <= int(QueueMark::Stopped))
                       || number == int(QueueMark::Skipped);
    if (!ok || !known)
        return QueueMark::None;
    return QueueMark(number);
}

QueueMark queueMarkOf(const QListWidgetItem* item)
{
    return item ? queueMarkFrom(item->data(QueueMarkRole)) : QueueMark::None;
}

QString queueReasonOf(const QListWidgetItem* item)
{
    return item ? item->data(QueueReasonRole).toString() : QString();
}

void setQueueMark(QListWidgetItem* item, QueueMark mark, const QString& reason)
{
    if (!item)
        return;
    item->setData(QueueMarkRole, int(mark));
    item->setData(QueueReasonRole, reason);
}

SharedRunRecord runRecordOf(const QListWidgetItem* item)
{
    const QVariant value = item ? item->data(QueueRunRole) : QVariant();
    // The exact type is compared, so a value of another type gives null with no conversion tried.
    if (value.metaType() != QMetaType::fromType<SharedRunRecord>())
        return nullptr;
    return value.value<SharedRunRecord>();
}

void setRunRecord(QListWidgetItem* item, SharedRunRecord record)
{
    // A null record is ignored, leaving the earlier run in place.
    if (item && record)
        item->setData(QueueRunRole, QVariant::fromValue(std::move(record)));
}
