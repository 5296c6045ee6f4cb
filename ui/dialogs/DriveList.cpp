/*
 * Keeps each drive's root folder as its item's data beside a display text, so selecting and
 * looking up go by root whatever the label says. Filling and selecting from code block the box's
 * signals; only a choice by the user reaches changed().
 */
#include "DriveList.h"

#include <QDir>
#include <QSignalBlocker>
#include <QStorageInfo>

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int) { emit changed(); });
}

QStringList DriveList::mountedDrives()
{
    QStringList roots;
#ifndef Q_OS_WIN
    // Windows has no one root: only its volumes ("C:/", ...).
    roots << QStringLiteral("/");
#endif
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid())
            continue;
        // Cleaned as driveOf() cleans its path, so that the two compare as plain text.
        const QString root = QDir::cleanPath(volume.rootPath());
        if (!root.isEmpty() && !roots.contains(root))
            roots << root;
    }
    return roots;
}

void DriveList::setDrives(const QStringList& roots)
{
    const QSignalBlocker blocker(this);
    clear();
    for (const QString& root : roots) {
        const QString name = QStorageInfo(root).name();
        const QString text = name.isEmpty() || name == root ? root : QStringLiteral("%1 [%2]").arg(root, name);
        addItem(text, root);
    }
}

QStringList DriveList::drives() const
{
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots << itemData(i).toString();
    return roots;
}

QString DriveList::drive() const
{
    return currentData().toString();
}

bool DriveList::setDrive(const QString& root)
{
    const int index = findData(root);
    if (index < 0)
        return false;
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
    return true;
}

QString DriveList::driveOf(const QString& path) const
{
    const QString clean = QDir::cleanPath(path);
    QString best;
    for (const QString& root : drives()) {
        // A volume's root ends in its separator ("/", "C:/"), a mount point's not.
        const QString inside = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        // The added separator keeps "/homework" from matching a root "/home", and the equality
        // test admits the root itself. With "/" and "/home" listed, "/home/a" matches both and the
        // longer "/home" wins; "/homework" is left with "/".
        const bool above = clean == root || clean.startsWith(inside);
        if (above && root.size() > best.size())
            best = root;
    }
    return best;
}
