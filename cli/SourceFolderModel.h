#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The queue's folders for the batch driver, as the window's folder list holds
// them: each entry's folder as its text and, for a file that came with a
// folder, that folder's base under QueueBaseFolderRole. Qt Core only.
class SourceFolderModel : public QAbstractListModel {
public:
    explicit SourceFolderModel(QObject* parent = nullptr);

    // folders and baseFolders row for row; an empty base: the file came alone.
    void setFolders(const QStringList& folders, const QStringList& baseFolders);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList m_folders;
    QStringList m_baseFolders;
};
