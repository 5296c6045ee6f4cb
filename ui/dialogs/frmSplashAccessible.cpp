// What the splash window tells assistive tools: it has no caption, and its
// picture carries the product's name.
#include "frmSplash.h"

#include <QEvent>
#include <QLabel>

void frmSplash::setAccessibleTexts()
{
    setAccessibleName(tr("Norvale Video Converter"));
    setAccessibleDescription(tr("Starting"));
    Picture->setAccessibleName(tr("Norvale Video Converter"));
}

