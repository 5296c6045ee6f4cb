#include "frmAddFile.h"

#include "DirectoryList.h"
#include "DriveList.h"
#include "FileList.h"
#include "ui/common/Pictures.h"
#include "ui/common/Twips.h"

#include <QEvent>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>

frmAddFile::frmAddFile(AddQueueEntryFunction AddQueueEntry, QWidget* parent, const QStringList& drives)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint)
    , m_addQueueEntry(std::move(AddQueueEntry))
{
    setObjectName(QStringLiteral("frmAddFile"));
    setWindowIcon(Pictures::programIcon());
    resize(twipsToPixels(8130), twipsToPixels(5070));

    // No layout: the controls keep their places and sizes when the window is resized.
    Drive1 = new DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twipRect(120, 120, 2895, 315));

    Dir1 = new DirectoryList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twipRect(120, 600, 2895, 3690));

    File1 = new FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twipRect(3120, 120, 4815, 4185));

    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipRect(4680, 4440, 1575, 375));
    cmdCancel->setAutoDefault(false);

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipRect(6360, 4440, 1575, 375));
    cmdOK->setAutoDefault(false);

    retranslateUi();

    // Start at the process's current folder and its drive.
    Drive1->setDrives(drives.isEmpty() ? DriveList::mountedDrives() : drives);
    const QString current = QDir::currentPath();
    m_drive = Drive1->driveOf(current);
    Drive1->setDrive(m_drive);
    if (!m_drive.isEmpty())
        m_driveFolder.insert(m_drive, current);
    Dir1->setPath(current);
    File1->setPath(Dir1->path());

    connect(Drive1, &DriveList::changed, this, &frmAddFile::Drive1_Change);
    connect(Dir1, &DirectoryList::changed, this, &frmAddFile::Dir1_Change);
    connect(File1, &QListWidget::itemDoubleClicked, this, &frmAddFile::File1_DblClick);
    connect(cmdOK, &QPushButton::clicked, this, &frmAddFile::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddFile::cmdCancel_Click);
    setAccessibleTexts();
}

void frmAddFile::Drive1_Change()
{
    const QString drive = Drive1->drive();
    // A drive that cannot be read (no medium, gone, no permission) puts the
    // list back on the drive shown before. A drive whose last folder has gone
    // since opens at its root.
    const QString folder = m_driveFolder.value(drive, drive);
    if (!Dir1->setPath(folder) && (folder == drive || !Dir1->setPath(drive))) {
        Drive1->setDrive(m_drive);
        return;
    }
    m_drive = drive;
    File1->setPath(Dir1->path());
}

void frmAddFile::Dir1_Change()
{
    File1->setPath(Dir1->path());
    const QString drive = Drive1->driveOf(Dir1->path());
    if (drive == Drive1->drive())
        m_driveFolder.insert(drive, Dir1->path());
}

void frmAddFile::File1_DblClick()
{
    AddSelectedFile();
}

void frmAddFile::cmdOK_Click()
{
    AddSelectedFile();
}

void frmAddFile::cmdCancel_Click()
{
    reject();
}

void frmAddFile::AddSelectedFile()
{
    if (m_addQueueEntry)
        // The queue holds folders in the system's form; Qt's have '/' on Windows too.
        m_addQueueEntry(QDir::toNativeSeparators(Dir1->path()), File1->fileName());
    accept();
}

void frmAddFile::keyPressEvent(QKeyEvent* event)
{
    // Neither button is the cancel button: Esc does not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAddFile::retranslateUi()
{
    setWindowTitle(tr("Add File"));
    cmdCancel->setText(tr("Cancel"));
    cmdOK->setText(tr("OK"));
}

void frmAddFile::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        setAccessibleTexts();
    }
    QDialog::changeEvent(event);
}
