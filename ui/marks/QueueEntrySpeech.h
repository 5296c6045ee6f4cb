#pragma once

#include <QObject>
#include <QString>

class QListWidget;
class QModelIndex;

// What assistive tools read for each queue entry: its name, then its mark
// and the reason behind it ("clip.mp4, failed: the source has no sound",
// "clip.mp4, running, 40 %"), kept in the entries' Qt::AccessibleTextRole;
// the reason alone in Qt::AccessibleDescriptionRole.
//
// The texts are written with the list's model quiet: they change nothing
// that the queue's watchers (its keeper, its commands) look at.
class QueueEntrySpeech : public QObject {
    Q_OBJECT
public:
    explicit QueueEntrySpeech(QListWidget* list);

    // Every entry again (after a change of language).
    void updateAll();

private:
    void update(int first, int last, bool announce);

    // The reason is kept in English and said, as shown, in the window's
    // language: reason is the entry's spokenDescription(), worked out once
    // per update for both roles.
    static QString spokenText(const QModelIndex& index, const QString& reason);
    static QString spokenDescription(const QModelIndex& index);

    QListWidget* m_list;
};
