// Tools > "Keep Folder Structure", "Save Beside Each Source" and "If the
// Output Exists": where each output goes and what a file already there means
// (the rules themselves are the batch driver's), kept with the settings; and
// the output folder's look while outputs go beside their sources.
#include "frmMain.h"

#include "PictureButton.h"
#include "ui/common/TextRoom.h"
#include "settings/StoredSettings.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

struct ExistingChoice {
    ExistingOutput value;
    const char* text;
    const char* name;
};
const ExistingChoice kExistingChoices[] = {
    {ExistingOutput::Replace, QT_TRANSLATE_NOOP("frmMain", "&Replace"), "mmuIfOutputExistsReplace"},
    {ExistingOutput::KeepBoth, QT_TRANSLATE_NOOP("frmMain", "Keep &Both"), "mmuIfOutputExistsKeepBoth"},
    {ExistingOutput::Skip, QT_TRANSLATE_NOOP("frmMain", "&Skip"), "mmuIfOutputExistsSkip"},
};

} // namespace

void frmMain::createDestinationMenus()
{
    mmuKeepFolderStructure = mmuTools->addAction(QString());
    mmuKeepFolderStructure->setObjectName(QStringLiteral("mmuKeepFolderStructure"));
    mmuKeepFolderStructure->setCheckable(true);
    mmuSaveBesideSource = mmuTools->addAction(QString());
    mmuSaveBesideSource->setObjectName(QStringLiteral("mmuSaveBesideSource"));
    mmuSaveBesideSource->setCheckable(true);
    connect(mmuSaveBesideSource, &QAction::toggled, this, &frmMain::showOutputFolderUse);

    mmuIfOutputExists = mmuTools->addMenu(QString());
    mmuIfOutputExists->setObjectName(QStringLiteral("mmuIfOutputExists"));
    mmuIfOutputExistsChoices = new QActionGroup(mmuIfOutputExists);
    for (const ExistingChoice& choice : kExistingChoices) {
        QAction* item = mmuIfOutputExists->addAction(QString());
        item->setObjectName(QString::fromLatin1(choice.name));
        item->setCheckable(true);
        item->setChecked(choice.value == ExistingOutput::Replace);
        item->setData(int(choice.value));
        mmuIfOutputExistsChoices->addAction(item);
    }
}

DestinationRules frmMain::destinationRules() const
{
    DestinationRules rules;
    rules.keepFolderStructure = mmuKeepFolderStructure->isChecked();
    rules.besideSource = mmuSaveBesideSource->isChecked();
    const QAction* checked = mmuIfOutputExistsChoices->checkedAction();
    rules.existing = checked ? ExistingOutput(checked->data().toInt()) : ExistingOutput::Replace;
    return rules;
}

void frmMain::setDestinationRules(const DestinationRules& rules)
{
    mmuKeepFolderStructure->setChecked(rules.keepFolderStructure);
    mmuSaveBesideSource->setChecked(rules.besideSource);
    for (QAction* item : mmuIfOutputExistsChoices->actions())
        item->setChecked(ExistingOutput(item->data().toInt()) == rules.existing);
}

void frmMain::retranslateDestinationMenus()
{
    mmuKeepFolderStructure->setText(tr("Keep Folder S&tructure"));
    mmuSaveBesideSource->setText(tr("Save &Beside Each Source"));
    mmuIfOutputExists->setTitle(tr("&If the Output Exists"));
    const QList<QAction*> items = mmuIfOutputExistsChoices->actions();
    for (qsizetype i = 0; i < items.size() && i < qsizetype(std::size(kExistingChoices)); ++i)
        items[i]->setText(tr(kExistingChoices[i].text));
    showOutputFolderUse();
}

void frmMain::showOutputFolderUse()
{
    // Beside each source the output folder is not used: its field and buttons
    // are greyed, and its caption says where the files go. The folder stays
    // for when the setting is turned off.
    const bool beside = mmuSaveBesideSource->isChecked();
    Label10->setText(beside ? tr("Output Directory: beside each source") : tr("Output Directory:"));
    // As wide as the field below it while it says more; 1335 twips otherwise.
    // A longer caption in another language takes the field's width too.
    Label10->resize(beside ? txtOutput->width()
                           : std::clamp(TextRoom::neededWidth(Label10), 1335 / 15, txtOutput->width()),
                    Label10->height());
    txtOutput->setEnabled(!beside);
    txtOutput->setToolTip(beside ? tr("Tools > Save Beside Each Source is on: each converted file is saved in "
                                      "its source's own folder.")
                                 : QString());
    imgOpenLocation->setEnabled(!beside);
    imgBrowse->setEnabled(!beside);
    mmuOpenLocation->setEnabled(!beside);
    mmuSelectFolder->setEnabled(!beside);
}
