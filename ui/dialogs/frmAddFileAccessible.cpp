// What the Add File dialog's controls tell assistive tools.
#include "frmAddFile.h"

#include "DirectoryList.h"
#include "DriveList.h"
#include "FileList.h"

#include <QEvent>
#include <QPushButton>

// The constructor and every change of language call this, so all five controls must exist by then.
// The lists have no caption and need a name as well; the buttons are named by their text and get
// only a description.
void frmAddFile::setAccessibleTexts()
{
    Drive1->setAccessibleName(tr("Drive"));
    Drive1->setAccessibleDescription(tr("The drive whose folders are shown"));
    Dir1->setAccessibleName(tr("Folder"));
    Dir1->setAccessibleDescription(tr("The folders of the drive; the chosen folder's files are listed beside"));
    File1->setAccessibleName(tr("File"));
    File1->setAccessibleDescription(tr("The files of the chosen folder; Enter or OK adds the selected one"));
    cmdOK->setAccessibleDescription(tr("Adds the selected file to the queue"));
    cmdCancel->setAccessibleDescription(tr("Closes without adding a file"));
}

