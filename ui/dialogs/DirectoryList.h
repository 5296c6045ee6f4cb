#pragma once

#include <QTreeWidget>

// The folder list of the Add File dialog: the folders above the current one,
// the current one opened, and the folders inside it. Activating a folder
// (double-click or Enter) makes it the current one.
class DirectoryList : public QTreeWidget {
    Q_OBJECT
public:
    explicit DirectoryList(QWidget* parent = nullptr);

    // The current folder: without a trailing separator, except the root "/".
    QString path() const;
    // Makes path the current folder and raises changed() when it differs.
    // False, with nothing changed, when it is not a readable folder.
    bool setPath(const QString& path);

signals:
    void changed();

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    void rebuild();

    QString m_path;
};
