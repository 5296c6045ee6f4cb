/*
 * A read-only list over two parallel string lists, which are replaced together and looked up by
 * the same row.
 */
#include "SourceFolderModel.h"

#include "batch/QueueMark.h"

SourceFolderModel::SourceFolderModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void SourceFolderModel::setFolders(const QStringList& folders, const QStringList& baseFolders)
{
    // Both lists change inside one reset, so nothing attached sees new folders with old bases.
    beginResetModel();
    m_folders = folders;
    m_baseFolders = baseFolders;
    endResetModel();
}

int SourceFolderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_folders.size());
}

QVariant SourceFolderModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_folders.size())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_folders.at(index.row());
    // As on the window's list: no base at all for a file that came alone.
    if (role == QueueBaseFolderRole && index.row() < m_baseFolders.size() && !m_baseFolders.at(index.row()).isEmpty())
        return m_baseFolders.at(index.row());
    // Also the answer for an empty base or a base list that is too short.
    return QVariant();
}
