// What the log window's controls tell assistive tools.
#include "frmLog.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

void frmLog::setAccessibleTexts()
{
    txtLog->setAccessibleName(tr("Log"));
    txtLog->setAccessibleDescription(tr("The file's latest conversion: what was run and what the tool wrote"));
    cmdCopy->setAccessibleDescription(tr("Copies the whole log"));
}

