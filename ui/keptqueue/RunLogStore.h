#pragma once

#include "KeptEntry.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

// The kept queue's entries' latest runs, beside the queue file in a folder of
// their own (the queue file's name and ".logs"): one file per run, written
// once, when that run is first kept, and an index naming, row by row, the run
// of each entry of the one queue file it was written with (by its stamp). So
// a keep writes only the runs that are new and the small index, however long
// the logs of thousands of entries, and the queue file keeps its format: an
// earlier version of the program reads it and leaves the folder alone.
class RunLogStore {
public:
    // Far above what a run's bounded log needs; a larger file is not read.
    static constexpr qint64 kMaxRunFileBytes = 4 * 1024 * 1024;

    explicit RunLogStore(const QString& queuePath);
    const QString& folder() const { return m_folder; }

    static QByteArray encode(const RunRecord& record);
    // Empty for anything encode() did not write whole.
    static std::optional<RunRecord> decode(const QByteArray& data);
    // 32 lower-case hexadecimal digits: nothing else ever names a file.
    static bool isRunId(const QString& id);

    // Writes the runs not on disk yet, then the index for the queue file of
    // this stamp. False when something could not be written; error says why.
    bool write(const KeptEntries& entries, const QByteArray& stamp, QString* error = nullptr);
    // Once the queue file is written: removes the runs it no longer holds,
    // with no entry left the index and the folder too.
    void removeUnused(const KeptEntries& entries);
    // Gives the entries read from the queue file of this stamp their runs,
    // each its id alone (keptOnly): reading thousands of logs would hold a
    // start for seconds.
    void read(KeptEntries& entries, const QByteArray& stamp) const;
    // The whole run; empty when its file cannot be read.
    std::optional<RunRecord> readRun(const QString& id) const;

private:
    QString runPath(const QString& id) const;
    QString indexPath() const;
    void listOnce();

    QString m_folder;
    bool m_listed = false;
    QSet<QString> m_onDisk; // run ids
};
