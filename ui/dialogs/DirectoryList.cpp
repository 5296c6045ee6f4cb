/*
 * Shows one folder as a tree: its ancestors from the root down, then its direct subfolders.
 * Activating an entry calls setPath, which checks the folder, stores it, rebuilds all the items
 * and then emits changed. Each item carries its full path under kPathRole, so navigation does not
 * depend on the displayed name.
 */
#include "DirectoryList.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>

namespace {
constexpr int kPathRole = Qt::UserRole;
} // namespace

DirectoryList::DirectoryList(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(12);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        // The path is copied out before setPath runs, because rebuild deletes this item along with
        // the rest.
        if (item)
            setPath(item->data(0, kPathRole).toString());
    });
}

QString DirectoryList::path() const
{
    return m_path;
}

bool DirectoryList::setPath(const QString& path)
{
    // A refused path leaves both the current folder and the tree as they were. The execute
    // permission is what allows a directory to be entered.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    // Choosing the current folder again rereads its subfolders from disk but does not emit
    // changed.
    if (clean == m_path && topLevelItemCount() > 0) {
        rebuild();
        return true;
    }
    m_path = clean;
    rebuild();
    emit changed();
    return true;
}

void DirectoryList::rebuild()
{
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root down to the current folder.
    QStringList chain;
    // For /srv/media the chain becomes /, /srv, /srv/media. A root other than / ends the loop by
    // being its own parent.
    for (QString p = m_path;; p = QFileInfo(p).path()) {
        chain.prepend(p);
        if (p == QLatin1String("/") || QFileInfo(p).path() == p)
            break;
    }
    // After the loop this is the current folder's item, which the subfolders hang from; the chain
    // holds at least one entry, so it is not null.
    QTreeWidgetItem* parent = nullptr;
    for (const QString& p : chain) {
        const QString name = p == QLatin1String("/") ? p : QFileInfo(p).fileName();
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, name);
        item->setIcon(0, openIcon);
        item->setData(0, kPathRole, p);
        parent = item;
    }

    const QDir dir(m_path);
    const QStringList children =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString& child : children) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, child);
        item->setIcon(0, closedIcon);
        item->setData(0, kPathRole, dir.filePath(child));
    }
    expandAll();
    setCurrentItem(parent);
    // The folders above stay in view as long as the current one fits below them.
    scrollToTop();
    scrollToItem(parent, QAbstractItemView::EnsureVisible);
}

void DirectoryList::drawBranches(QPainter*, const QRect&, const QModelIndex&) const
{
    // Every folder is always open: no expand or collapse marks.
}
