// Help > "Language": the system's language, or one picked here.
#include "frmMain.h"

#include "languages/Languages.h"
#include "settings/StoredSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

// Runs after mmuHelp exists. Titles stay blank until retranslateLanguageMenu() sets them, while
// each listed language gets its own name here, once and for good.
void frmMain::createLanguageMenu()
{
    mmuLanguage = mmuHelp->addMenu(QString());
    mmuLanguage->setObjectName(QStringLiteral("mmuLanguage"));
    mmuLanguageChoices = new QActionGroup(mmuLanguage);
    QAction* system = mmuLanguage->addAction(QString());
    system->setObjectName(QStringLiteral("mmuLanguageSystem"));
    // The empty code marks the system entry: it matches an unset kLanguageKey below, and
    // retranslateLanguageMenu() finds the entry by it.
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
    // The one kept with the settings; an unknown code is the system's.
    const QString kept = SettingsStore().get(kLanguageKey, QString());
    // Checked first as the fallback: when a kept code matches below, the exclusive group unchecks
    // this one again; when none matches, it stays.
    system->setChecked(true);
    for (QAction* choice : choices) {
        if (choice->data().toString() == kept)
            choice->setChecked(true);
    }
    // The group's triggered comes from a pick, not from setChecked(), so showing the kept choice
    // above neither saves nor applies anything.
    connect(mmuLanguageChoices, &QActionGroup::triggered, this, [](QAction* choice) {
        const QString code = choice->data().toString();
        SettingsStore().save(kLanguageKey, code);
        Languages::apply(code);
    });
}

void frmMain::retranslateLanguageMenu()
{
    mmuLanguage->setTitle(tr("&Language"));
    // The others are in their own names.
    for (QAction* choice : mmuLanguageChoices->actions()) {
        if (choice->data().toString().isEmpty())
            choice->setText(tr("&System Default"));
    }
}
