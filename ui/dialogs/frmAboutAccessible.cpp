// What the About window's controls tell assistive tools.
#include "frmAbout.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

void frmAbout::setAccessibleTexts()
{
    Picture1->setAccessibleName(tr("Program icon"));
    Label1->setAccessibleDescription(tr("The maker's web address"));
    cmdSysInfo->setAccessibleDescription(tr("Starts the system information tool"));
}

