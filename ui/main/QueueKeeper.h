#pragma once

#include "KeptEntry.h"
#include "QueueFile.h"
#include "QueueFileWriter.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QListWidget;

// Keeps the queue (the two lists of the main window) on disk as it changes, so
// that a program ended mid-batch can put it back on the next start. Changes
// are noticed on the lists' models; those that come in a row are written
// together a moment later, from one snapshot taken on the GUI thread, by a
// writer thread.
class QueueKeeper : public QObject {
    Q_OBJECT
public:
    // How long after a change the queue is written.
    static constexpr int kDelayMs = 250;

    QueueKeeper(QListWidget* names, QListWidget* folders, QObject* parent = nullptr);
    // Writes a change still waiting; the lists must still be there.
    ~QueueKeeper() override;

    // The kept queue's file: beside the per-user settings store.
    static QString defaultPath();
    const QString& path() const { return m_path; }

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

    // The lists as they are now.
    KeptEntries snapshot() const;
    QueueFileWriter& writer() { return m_writer; }

private:
    void watch(QListWidget* list);
    void changed();
    void save();

    QListWidget* m_names;
    QListWidget* m_folders;
    const QString m_path;
    QTimer m_delay;
    QueueFileWriter m_writer;
    bool m_keeping = false;
    bool m_keptFileFound = false;
};
