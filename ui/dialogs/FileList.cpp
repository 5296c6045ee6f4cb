/*
 * Shows one folder's files as they were when setPath() last read it.
 */
#include "FileList.h"

#include <QDir>

FileList::FileList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString FileList::path() const
{
    return m_path;
}

void FileList::setPath(const QString& path)
{
    m_path = path;
    // Clearing drops the selection too, so fileName() is empty until a file is selected in the new
    // folder.
    clear();
    addItems(QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware));
}

QString FileList::fileName() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}
