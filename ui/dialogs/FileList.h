#pragma once

#include <QListWidget>

// The file list of the Add File dialog: every file in one folder, sorted by
// name, one selectable at a time.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const;
    // Shows the files of path; an unreadable folder shows none.
    void setPath(const QString& path);

    // The selected file's name; empty when none is selected.
    QString fileName() const;

private:
    QString m_path;
};
