#pragma once

#include <QComboBox>
#include <QStringList>

// A drop-down list of the machine's drives: the root folders of the mounted
// file systems, "/" first (on Windows its volumes, "C:/", ...).
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // The mounted file systems' roots, "/" first (not on Windows), each once.
    static QStringList mountedDrives();

    void setDrives(const QStringList& roots);
    QStringList drives() const;

    // The selected drive's root folder.
    QString drive() const;
    // Selects a drive without raising changed(); false when it is not listed.
    bool setDrive(const QString& root);

    // The listed drive that holds path (the longest root above it); empty
    // when none does.
    QString driveOf(const QString& path) const;

signals:
    // The user picked another drive.
    void changed();
};
