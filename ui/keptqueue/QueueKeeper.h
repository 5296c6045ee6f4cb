#pragma once

#include "KeptEntry.h"
#include "QueueFile.h"
#include "QueueFileWriter.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

class QListWidget;

// Keeps the queue (the two lists of the main window) on disk as it changes, so
// that a program ended mid-batch can put it back on the next start. Changes
// are noticed on the lists' models; those that come in a row are written
// together a moment later, from one snapshot taken on the GUI thread, by a
// writer thread. One running copy of the program owns the kept queue, through
// a lock file beside it held for the keeper's life; a copy that cannot have
// it neither offers nor keeps one.
class QueueKeeper : public QObject {
    Q_OBJECT
public:
    // How long after a change the queue is written.
    static constexpr int kDelayMs = 250;
    // Writes failed in a row before the user is told.
    static constexpr int kFailuresTold = 2;

    QueueKeeper(QListWidget* names, QListWidget* folders, QObject* parent = nullptr);
    // Writes a change still waiting; the lists must still be there.
    ~QueueKeeper() override;

    // The kept queue's file: beside the per-user settings store.
    static QString defaultPath();
    const QString& path() const { return m_path; }

    // False when another running copy owns the kept queue (or the lock could
    // not be made): then nothing is taken, put back or kept.
    bool owner() const { return m_lock.isLocked(); }
    // What keeps the queue from being kept, for the user in the language of
    // the moment; empty when nothing.
    QString trouble() const;

    // What an earlier run kept. A file that cannot be read is moved aside and
    // counts as nothing kept.
    KeptEntries takeKept();
    // Appends the entries to the lists, marks and reasons included; selects
    // nothing.
    void restore(const KeptEntries& entries);
    // From now on the lists are kept; what they hold now is written soon,
    // replacing whatever was kept before. Until then nothing is written.
    void startKeeping();
    bool keeping() const { return m_keeping; }
    // Writes a change still waiting and returns once it is on disk.
    void flush();

    // A run put back by its id alone (RunRecord::keptOnly), whole; empty when
    // its file cannot be read.
    std::optional<RunRecord> keptRun(const QString& id) const;

    // The lists as they are now.
    KeptEntries snapshot() const;
    QueueFileWriter& writer() { return m_writer; }

signals:
    // trouble() changed: once when writes keep failing, once when one works
    // again.
    void troubleChanged(const QString& trouble);

private:
    void watch(QListWidget* list);
    void changed();
    void save();
    // On the GUI thread, after each write the writer tried.
    void written(const QString& error);
    enum class Trouble { None, OtherCopy, NoLockFile, Writing };
    void setTrouble(Trouble trouble, const QString& writeError = QString());

    QListWidget* m_names;
    QListWidget* m_folders;
    const QString m_path;
    QLockFile m_lock; // released after the writer's last write
    QTimer m_delay;
    QueueFileWriter m_writer;
    bool m_keeping = false;
    bool m_keptFileFound = false;
    int m_failures = 0; // writes failed in a row
    Trouble m_trouble = Trouble::None;
    QString m_writeError; // with Trouble::Writing
};
