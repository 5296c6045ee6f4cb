// Help > "Language": the system's language, or one picked here.
#include "frmMain.h"

#include "languages/Languages.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void frmMain::createLanguageMenu()
{
    mmuLanguage = mmuHelp->addMenu(tr("&Language"));
    mmuLanguage->setObjectName(QStringLiteral("mmuLanguage"));
    mmuLanguageChoices = new QActionGroup(mmuLanguage);
    QAction* system = mmuLanguage->addAction(tr("&System Default"));
    system->setObjectName(QStringLiteral("mmuLanguageSystem"));
    system->setData(QString());
    mmuLanguage->addSeparator();
    QList<QAction*> choices{system};
    for (const Language& language : Languages::all()) {
        QAction* choice = mmuLanguage->addAction(language.name);
        choice->setObjectName(QStringLiteral("mmuLanguage_") + language.code);
        choice->setData(language.code);
        choices << choice;
    }
    for (QAction* choice : choices) {
        choice->setCheckable(true);
        mmuLanguageChoices->addAction(choice);
    }
    system->setChecked(true);
}
