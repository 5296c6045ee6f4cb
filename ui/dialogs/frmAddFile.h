#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class DirectoryList;
class DriveList;
class FileList;
class QPushButton;

// Appends one queue entry: the folder and the file name.
using AddQueueEntryFunction = std::function<void(const QString& directory, const QString& fileName)>;

// The Add File dialog: the user picks a drive, a folder and a file; OK (or a
// double-click on the file) appends it to the queue and closes the dialog.
class frmAddFile : public QDialog {
    Q_OBJECT
public:
    // drives lists the drive roots to offer; empty means the mounted file systems.
    explicit frmAddFile(AddQueueEntryFunction AddQueueEntry, QWidget* parent = nullptr,
                        const QStringList& drives = QStringList());

    DriveList* Drive1 = nullptr;
    DirectoryList* Dir1 = nullptr;
    FileList* File1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    void Drive1_Change();
    void Dir1_Change();
    void File1_DblClick();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Names and descriptions for assistive tools, again on a change of language.
    void setAccessibleTexts();
    // Every text again, in the language of the moment.
    void retranslateUi();
    void AddSelectedFile();

    AddQueueEntryFunction m_addQueueEntry;
    QString m_drive;                      // the drive shown before a change
    QHash<QString, QString> m_driveFolder; // each drive's current folder
};
