// Help > Language: a language put in place while the program runs reaches
// the main window, its menus and an open dialog at once, and English again
// gives exactly the English texts; the choice is kept with the settings.
#include "MainWindowFixture.h"

#include "languages/Languages.h"
#include "support/PseudoTranslator.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmLog.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Every text a window shows: its labels, buttons, panel titles, menus and
// their items, by object name (or place) so two states can be compared.
QMap<QString, QString> textsOf(QWidget* window)
{
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("title"), window->windowTitle());
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget* w = widgets[i];
        const QString key = w->objectName().isEmpty() ? QString::number(i) : w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.insert(key, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.insert(key, button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts.insert(key, box->title());
    }
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        texts.insert(menu->objectName(), menu->title());
        for (QAction* action : menu->actions())
            texts.insert(menu->objectName() + QLatin1Char('/') + action->objectName() + action->data().toString(),
                         action->text());
    }
    return texts;
}

class LanguageSwitchTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&pseudo);
        Languages::apply(Languages::kEnglish);
        QCoreApplication::processEvents();
    }

    void switchTo(QTranslator* translator)
    {
        if (translator)
            QCoreApplication::installTranslator(translator);
        else
            QCoreApplication::removeTranslator(&pseudo);
        QCoreApplication::processEvents();
    }

    PseudoTranslator pseudo;
};

TEST_F(LanguageSwitchTest, TheWindowItsMenusAndAnOpenDialogChangeAndComeBackToTheirEnglish)
{
    auto w = openWindow();
    w->show();
    // Texts built at run time too: a failed entry's reason and the summary.
    queue(*w, {"a.avi"});
    w->lstFilename->setCurrentRow(0);
    setQueueMark(w->lstFilename->item(0), QueueMark::Failed, QStringLiteral("the source has no sound"));
    w->lstFilename_Click();
    frmAbout about(w.get());
    about.show();
    const QMap<QString, QString> english = textsOf(w.get());
    const QMap<QString, QString> aboutEnglish = textsOf(&about);
    ASSERT_EQ(w->Label13->text(), "Profile:");
    ASSERT_EQ(w->lblReason->text(), "Failed: the source has no sound");

    switchTo(&pseudo);
    EXPECT_EQ(w->Label13->text(), PseudoTranslator::lengthened("Profile:"));
    EXPECT_EQ(w->Frame4->title(), PseudoTranslator::lengthened("Statistics"));
    EXPECT_EQ(w->mmuFile->title(), PseudoTranslator::lengthened("&File"));
    EXPECT_EQ(w->mmuIfOutputExists->actions().at(1)->text(), PseudoTranslator::lengthened("Keep &Both"));
    EXPECT_EQ(w->mmuPause->text(), PseudoTranslator::lengthened("&Pause"));
    EXPECT_EQ(w->mmuLanguage->actions().at(0)->text(), PseudoTranslator::lengthened("&System Default"));
    EXPECT_EQ(w->mmuLanguage->actions().last()->text(), "English") << "each language in its own name";
    // The reason itself through its own translation.
    EXPECT_EQ(w->lblReason->text(), PseudoTranslator::lengthened("Failed: %1")
                                        .arg(PseudoTranslator::lengthened("the source has no sound")));
    EXPECT_EQ(about.cmdSysInfo->text(), PseudoTranslator::lengthened("&System Info..."));
    EXPECT_EQ(about.windowTitle(), PseudoTranslator::lengthened("About"));
    // Every text of the window changed but names and numbers.
    const QMap<QString, QString> other = textsOf(w.get());
    int changed = 0;
    for (auto it = english.begin(); it != english.end(); ++it)
        changed += other.value(it.key()) != it.value();
    EXPECT_GT(changed, 50);

    switchTo(nullptr);
    EXPECT_EQ(textsOf(w.get()), english);
    EXPECT_EQ(textsOf(&about), aboutEnglish);
}

TEST_F(LanguageSwitchTest, TheLogWindowTellsItsRunAgainInTheNewLanguage)
{
    frmLog log;
    RunRecord record;
    record.outcome = QueueMark::Failed;
    record.reason = QStringLiteral("the source has no sound");
    record.log = {QStringLiteral("ffmpeg exited with status 1")};
    log.showRecord(QStringLiteral("a.avi"), record);
    const QString english = log.txtLog->toPlainText();
    ASSERT_TRUE(english.contains("Outcome: Failed: the source has no sound"));

    switchTo(&pseudo);
    const QString text = log.txtLog->toPlainText();
    EXPECT_TRUE(text.contains(PseudoTranslator::lengthened("Failed") + ": "
                              + PseudoTranslator::lengthened("the source has no sound")))
        << text.toStdString();
    // The tool's line with its number in place.
    EXPECT_TRUE(text.contains(PseudoTranslator::lengthened("ffmpeg exited with status %1").arg(1))) << text.toStdString();
    EXPECT_EQ(log.windowTitle(), PseudoTranslator::lengthened("Log - %1").arg("a.avi"));
    EXPECT_EQ(log.cmdClose->text(), PseudoTranslator::lengthened("C&lose"));
    switchTo(nullptr);
    EXPECT_EQ(log.txtLog->toPlainText(), english);
}

// The menu's choice is kept and put in place at once; Qt's own dialogs come
// in the language too (Debian's Qt translations).
TEST_F(LanguageSwitchTest, TheMenusChoiceIsKeptAndReachesQtsOwnTexts)
{
    auto w = openWindow();
    QAction* russian = w->findChild<QAction*>(QStringLiteral("mmuLanguage_ru"));
    ASSERT_NE(russian, nullptr);
    EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mmuLanguageSystem"))->isChecked());
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    const QString cancel = box.button(QDialogButtonBox::Cancel)->text();

    russian->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(store()->value("Language").toString(), "ru");
    QDialogButtonBox russianBox(QDialogButtonBox::Cancel);
    EXPECT_NE(russianBox.button(QDialogButtonBox::Cancel)->text(), cancel) << "qtbase_ru from Qt's translations";
    w.reset();
    EXPECT_TRUE(openWindow()->findChild<QAction*>(QStringLiteral("mmuLanguage_ru"))->isChecked());

    Languages::apply(Languages::kEnglish);
    QDialogButtonBox again(QDialogButtonBox::Cancel);
    EXPECT_EQ(again.button(QDialogButtonBox::Cancel)->text(), cancel);
}

} // namespace
