#pragma once

#include "MediaDetails.h"

#include <QHash>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <QThread>

class DetailsReader;
class QAbstractItemModel;

// Reads the details of the files that join the queue, in the background: a
// reader on a thread of its own runs the tool's probe, at most two at a time
// and none while a batch runs, so the reading never takes a core from a
// batch. Each entry's details go onto its item (QueueDetailsRole).
class FileDetailsQueue : public QObject {
    Q_OBJECT
public:
    // names: the queue, whose items get the details; tool: the conversion
    // tool, whose probe reads them.
    FileDetailsQueue(QAbstractItemModel& names, const QString& tool, QObject* parent = nullptr);
    ~FileDetailsQueue() override;

    // Reads the entry's file at path.
    void add(const QPersistentModelIndex& entry, const QString& path);
    // A batch runs: no probe starts until it is over.
    void setHeld(bool held);
    // Files whose details are not in yet.
    int waiting() const { return int(m_entries.size()); }

signals:
    void detailsChanged(const QPersistentModelIndex& entry);

private:
    void take(quint64 id, const MediaDetails& details);

    QAbstractItemModel& m_names;
    QThread m_thread;
    DetailsReader* m_reader = nullptr;
    QHash<quint64, QPersistentModelIndex> m_entries;
    quint64 m_next = 1;
};
