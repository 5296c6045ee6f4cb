// The simple commands of the toolbar and the menus.
#include "frmMain.h"

#include "modBrowseInfo.h"

#include "platform/ProgramFolder.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmAddFile.h"

#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QUrl>

void frmMain::imgAdd_Click()
{
    frmAddFile dialog([this](const QString& directory, const QString& fileName) {
        AddQueueEntry(directory, fileName);
    }, this);
    dialog.exec();
}

void frmMain::imgExit_Click()
{
    const QMessageBox::StandardButton answer =
        showPrompt(tr("Are you sure you want to exit?"), tr("Exit"), QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No);
    // Closing runs the unload handler: settings saved, program ended.
    if (answer == QMessageBox::Yes)
        close();
}

void frmMain::mmuExit_Click()
{
    imgExit_Click();
}

void frmMain::imgOpenLocation_Click()
{
    // Whatever the shell makes of the folder is all the user sees.
    makeOutputFolderWhenNeeded();
    const QString folder = txtOutput->text();
    if (m_openFolder)
        m_openFolder(folder);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void frmMain::mmuOpenLocation_Click()
{
    imgOpenLocation_Click();
}

void frmMain::imgBrowse_Click()
{
    const QString folder = BrowseForFolder(this, tr("Save Video Files to..."));
    txtOutput->setText(folder);
    // Cancel does not keep the old folder: the program folder replaces it.
    if (folder.isEmpty())
        txtOutput->setText(QFile::decodeName(QByteArray::fromStdString(platform::programFolder())));
}

void frmMain::mmuSelectFolder_Click()
{
    imgBrowse_Click();
}

void frmMain::mmuAbout_Click()
{
    frmAbout about(this);
    // A replaced prompt answers the About window's messages too; the real one
    // stays over the About window.
    if (m_promptReplaced)
        about.setPrompt(m_prompt);
    about.exec();
}

void frmMain::setOpenFolder(std::function<void(const QString& folder)> openFolder)
{
    m_openFolder = std::move(openFolder);
}
