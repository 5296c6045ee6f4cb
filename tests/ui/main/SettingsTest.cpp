// The settings panel: defaults, the stored thirteen values, the output folder,
// the custom controls' enabling and the unload.
#include "MainWindowFixture.h"

#include "ui/main/OptionButton.h"

#include "support/ChildProcesses.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>

#include <csignal>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// These twelve controls plus Combo1 make up the thirteen stored values. Combo1 is left out because
// it picks the profile that decides whether the others are enabled, and it stays enabled itself.
QList<QWidget*> customControls(const frmMain& w)
{
    return {w.Combo9, w.Combo2, w.Combo3, w.Combo4, w.Combo5, w.Combo6,
            w.Combo7, w.Combo8, w.Check1, w.Check2, w.Option1, w.Option2};
}

// True only if every custom control is in the asked state. A mixture fails for both true and
// false, so allEnabled(w, false) means that all twelve are disabled, not merely that one of them
// is.
bool allEnabled(const frmMain& w, bool enabled)
{
    for (QWidget* control : customControls(w)) {
        if (control->isEnabled() != enabled)
            return false;
    }
    return true;
}

} // namespace

using SettingsTest = MainWindowTest;

TEST_F(SettingsTest, FirstStartGivesTheDefaults)
{
    auto w = openWindow();
    EXPECT_EQ(w->Combo1->currentText(), "AVI (MPEG4-XviD-Best Quality)");
    EXPECT_EQ(w->Combo1->count(), 29);
    EXPECT_EQ(w->Combo2->currentText(), "mpeg4");
    EXPECT_EQ(w->Combo3->currentText(), "360");
    EXPECT_EQ(w->Combo7->currentText(), "29.97");
    EXPECT_EQ(w->Combo8->currentText(), "320x240");
    EXPECT_EQ(w->Combo4->currentText(), "mp2");
    EXPECT_EQ(w->Combo5->currentText(), "128");
    EXPECT_EQ(w->Combo6->currentText(), "44100");
    EXPECT_EQ(w->Combo9->currentText(), ".avi");
    EXPECT_EQ(w->Check1->checkState(), Qt::Unchecked);
    EXPECT_EQ(w->Check2->checkState(), Qt::Unchecked);
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());
    // The default profile is not "Custom Format", so the values are shown but cannot be edited.
    EXPECT_TRUE(allEnabled(*w, false));
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_TRUE(w->txtOutput->isEnabled());
    EXPECT_EQ(w->AnimationStep, 0);
    ASSERT_NE(w->AVC1, nullptr);

    // The expected text ends with a path separator, and other tests rely on that when they append
    // a file name directly to the folder.
    const QString media = QString::fromStdString(folder.file("Media")) + QLatin1Char(platform::kPathSeparator);
    EXPECT_EQ(w->txtOutput->text(), media);
    EXPECT_TRUE(QDir(media).exists());
}

TEST_F(SettingsTest, ComboListsHoldTheirEntriesInOrder)
{
    auto w = openWindow();
    // The first and last entries pin both ends of each list, and the count pins its length, so an
    // entry added, dropped or moved at either end shows up here.
    const struct {
        QComboBox* box;
        int count;
        const char* first;
        const char* last;
    } lists[] = {
        {w->Combo1, 29, "Custom Format", "MP3 Sound (MP3)"}, {w->Combo2, 72, "4xm", "pbm"},
        {w->Combo4, 46, "ac3", "flac"},     {w->Combo5, 8, "48", "512"},
        {w->Combo6, 4, "8000", "48000"},    {w->Combo8, 10, "128x96", "1408x1152"},
        {w->Combo9, 43, ".3g2", ".wms"},
    };
    for (const auto& l : lists) {
        // The count is asserted because the last entry is looked up at count - 1, and with a wrong
        // length that comparison would say nothing useful.
        ASSERT_EQ(l.box->count(), l.count) << l.first;
        EXPECT_EQ(l.box->itemText(0), l.first);
        EXPECT_EQ(l.box->itemText(l.count - 1), l.last);
    }
    // These two boxes have no entries at all, although a first start shows "360" and "29.97" in
    // them. Their values are plain edit text, so they must not be restored by searching a list.
    EXPECT_EQ(w->Combo3->count(), 0);
    EXPECT_EQ(w->Combo7->count(), 0);
    // The list holds ".wma" twice, at rows 34 and 37. Removing the duplicate would shift the rows
    // after it and break the count of 43.
    EXPECT_EQ(w->Combo9->itemText(34), ".wma");
    EXPECT_EQ(w->Combo9->itemText(37), ".wma");
}

TEST_F(SettingsTest, CloseSavesAllThirteenValuesAndANewWindowRestoresThem)
{
    {
        auto w = openWindow();
        // Index -1 means that no profile is selected. It is saved as an empty Op1 and must come
        // back as -1, not as the default profile.
        w->Combo1->setCurrentIndex(-1);
        w->Combo2->setEditText("h264");
        w->Combo3->setEditText("777"); // typed, in no list
        w->Combo4->setEditText("my codec");
        w->Combo5->setEditText("192");
        w->Combo6->setEditText("48000");
        w->Combo7->setEditText("25");
        w->Combo8->setEditText("640x480");
        w->Combo9->setEditText(".mp4");
        w->Check1->setCheckState(Qt::Checked);
        // Only Option1 is set. Option2 is cleared by the exclusion between the two, which is why
        // Op12 is expected to be "False" further down.
        w->Option1->setChecked(true);
        w->close();
        EXPECT_EQ(programEnds, 1);
        EXPECT_EQ(w->AVC1, nullptr);
    }

    const auto s = store();
    // Position i holds the value of key Op(i+1), and the keys do not follow the numbers of the
    // boxes: Combo9 is the last one, Op13, while Op9 to Op12 hold the two check boxes and the two
    // option buttons. A checked box is stored as "1", which differs from Qt's own enum, where
    // Qt::Checked is 2.
    const QStringList expected{"", "h264", "777", "my codec", "192", "48000", "25", "640x480",
                               "1", "0", "True", "False", ".mp4"};
    for (int i = 0; i < expected.size(); ++i) {
        const QString key = QStringLiteral("Op%1").arg(i + 1);
        EXPECT_EQ(s->value(key).toString(), expected[i]) << key.toStdString();
    }

    auto w = openWindow();
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    EXPECT_EQ(w->Combo1->currentText(), "");
    EXPECT_EQ(w->Combo2->currentText(), "h264");
    EXPECT_EQ(w->Combo3->currentText(), "777");
    EXPECT_EQ(w->Combo4->currentText(), "my codec");
    EXPECT_EQ(w->Combo5->currentText(), "192");
    EXPECT_EQ(w->Combo6->currentText(), "48000");
    EXPECT_EQ(w->Combo7->currentText(), "25");
    EXPECT_EQ(w->Combo8->currentText(), "640x480");
    EXPECT_EQ(w->Combo9->currentText(), ".mp4");
    EXPECT_EQ(w->Check1->checkState(), Qt::Checked);
    EXPECT_EQ(w->Check2->checkState(), Qt::Unchecked);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_TRUE(allEnabled(*w, false)); // no profile selected

    // A named profile comes back as that entry.
    w->Combo1->setCurrentText("Sony PSP (Normal)");
    // Closing saves the profile by its text, and the next window finds the entry again by that
    // text.
    w->close();
    auto again = openWindow();
    EXPECT_EQ(again->Combo1->currentText(), "Sony PSP (Normal)");
}

// Op11 belongs to Option1 and Op12 to Option2. Op12 is applied last, so when both are "True" the
// second selection clears the first and stereo wins. With both "False" neither button is selected,
// while missing keys leave the stereo default.
TEST_F(SettingsTest, StoredChannelPairsSelectAsTheyAreAppliedInOrder)
{
    const struct {
        const char* op11;
        const char* op12;
        bool mono;
        bool stereo;
    } pairs[] = {
        {"True", "False", true, false},
        {"False", "True", false, true},
        {"True", "True", false, true},
        {"False", "False", false, false},
        {nullptr, nullptr, false, true}, // nothing stored
    };
    for (const auto& p : pairs) {
        // A null op11 marks the case without stored keys. The name only labels failure messages,
        // for example "True/False" or "absent".
        const std::string name = p.op11 ? std::string(p.op11) + "/" + p.op12 : "absent";
        {
            auto s = store();
            // The window of the round before saved its own values on closing. Without clearing
            // them, the "absent" round would read the "False/False" pair and not the default.
            s->clear();
            if (p.op11) {
                s->setValue("Op11", p.op11);
                s->setValue("Op12", p.op12);
            }
        }
        auto w = openWindow();
        EXPECT_EQ(w->Option1->isChecked(), p.mono) << name;
        EXPECT_EQ(w->Option2->isChecked(), p.stereo) << name;

        // What was loaded is what is saved.
        w->close();
        auto s = store();
        // The saved pair describes the buttons, not the text that was loaded: a stored "True/True"
        // is written back as "False/True".
        EXPECT_EQ(s->value("Op11").toString(), p.mono ? "True" : "False") << name;
        EXPECT_EQ(s->value("Op12").toString(), p.stereo ? "True" : "False") << name;
    }
}

// Each value shows a different way a stored text can be odd. An empty Op13 and a non-numeric Op10
// leave the defaults in place, "2" in Op9 gives the partially checked state, and a profile name
// that is not in the list selects nothing.
TEST_F(SettingsTest, StoredTextsConvertOrLeaveTheControlAlone)
{
    {
        auto s = store();
        s->setValue("Op13", "");
        s->setValue("Op9", "2");
        s->setValue("Op10", "not a number");
        s->setValue("Op1", "No Such Profile");
    }
    auto w = openWindow();
    EXPECT_EQ(w->Combo9->currentText(), ".avi");
    EXPECT_EQ(w->Check1->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(w->Check2->checkState(), Qt::Unchecked);
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    w->close();
    // The third state survives a round trip and is not flattened to "1" or "0".
    EXPECT_EQ(store()->value("Op9").toString(), "2");
}

TEST_F(SettingsTest, CustomControlsFollowTheProfileAtTheNextTimer2Tick)
{
    auto w = openWindow();
    ASSERT_TRUE(w->Timer2->isActive());
    EXPECT_EQ(w->Timer2->interval(), 500);

    // The spy's wait runs the event loop until the next timeout, so the ten seconds are only an
    // upper limit for a slow machine; the tick normally comes within half a second.
    QSignalSpy ticks(w->Timer2, &QTimer::timeout);
    w->Combo1->setCurrentText("Custom Format");
    // No events have been processed since the profile changed, so a control enabled here could
    // only have been enabled directly by the change.
    EXPECT_TRUE(allEnabled(*w, false)); // no change handler of its own
    ASSERT_TRUE(ticks.wait(10000));
    EXPECT_TRUE(allEnabled(*w, true));

    w->Combo1->setCurrentText("MP3 Sound (MP3)");
    ASSERT_TRUE(ticks.wait(10000));
    EXPECT_TRUE(allEnabled(*w, false));
    EXPECT_TRUE(w->Combo1->isEnabled());
}

TEST_F(SettingsTest, OptionButtonsStaySelectedWhenClickedAndExcludeEachOther)
{
    auto w = openWindow();
    w->Combo1->setCurrentText("Custom Format");
    // Applies the enabling at once, without waiting for a Timer2 tick. It has to come before the
    // clicks, because a disabled Qt button ignores click().
    w->UpdateCustomControls();

    w->Option2->click(); // already selected
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    w->Option1->click();
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    // The values handed on for a custom conversion have to agree with the buttons, so both flags
    // are read back as well.
    EXPECT_TRUE(w->customValues().mono);
    EXPECT_FALSE(w->customValues().stereo);
}

TEST_F(SettingsTest, EveryStartUsesTheMediaFolderAndLeavesAnExistingOneAlone)
{
    const QString media = QString::fromStdString(folder.file("Media")) + QLatin1Char(platform::kPathSeparator);
    QDir().mkpath(media);
    // Opening for writing creates an empty marker file. If a start emptied or recreated the
    // folder, the marker would be gone at the end.
    QFile(media + "kept.avi").open(QIODevice::WriteOnly);
    auto w = openWindow();
    w->txtOutput->setText("/somewhere/else");
    w->close();

    auto again = openWindow();
    // The folder typed into the first window is not kept: the next start shows the Media folder
    // again.
    EXPECT_EQ(again->txtOutput->text(), media);
    EXPECT_TRUE(QFile::exists(media + "kept.avi"));
}

#ifndef _WIN32 // the tool and its child end together through their process group: POSIX only
TEST_F(SettingsTest, ClosingDuringAConversionSavesAndLeavesTheToolRunning)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    ::setenv("FAKE_TOOL_CHILD_PID", folder.file("child.pid").c_str(), 1);
    auto w = openWindow();
    w->AddQueueEntry("/in", "a.avi");
    // A value changed just before the conversion starts, to show that closing in the middle of a
    // run still saves the settings.
    w->Combo3->setEditText("999");
    w->imgConvert_Click();
    ASSERT_TRUE(w->Timer1->isActive());
    // The pid file fills only once the tool has started its child. Waiting for it makes sure there
    // is a running process to look at, and std::stoi would throw on an empty text.
    ASSERT_TRUE(waitFor([&] { return !readFile(folder.file("child.pid")).empty(); }));
    const pid_t child = std::stoi(readFile(folder.file("child.pid")));

    w->close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(w->AVC1, nullptr);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_FALSE(w->Timer2->isActive());
    EXPECT_EQ(store()->value("Op3").toString(), "999");

    // A state of 0 or 'Z', a zombie, counts as ended. Any other letter means that the child
    // outlived the window.
    const char state = processState(child);
    EXPECT_TRUE(state != 0 && state != 'Z') << "the tool's child ended with the window";

    // Clean up the tool and its child (one process group).
    const pid_t group = ::getpgid(child);
    // The group is negated for kill, so small values are dangerous: 1 would signal every process
    // the user may signal, 0 would hit the test's own group, and -1, getpgid's error result, would
    // address process 1.
    ASSERT_GT(group, 1);
    ::kill(-group, SIGKILL);
    EXPECT_TRUE(waitUntilEnded(child));
}
#endif

// Off by default and kept in the store; on, every file's tool run gets the
// one switch, one at a time and several at once.
TEST_F(SettingsTest, TheThoroughCheckIsKeptAndReachesTheTool)
{
    // Every run's arguments, one line each: with two at a time, the latest
    // run to start need not be the latest to record its arguments.
    const std::string runs = folder.file("runs.log");
    ::setenv("FAKE_TOOL_LOG", runs.c_str(), 1);
    // Returns the arguments of the first logged run that names this source, or an empty list if
    // there is none. Earlier entries are converted again in later batches and their first run
    // stays in front, so a new setting can only be checked with a file name that has not been used
    // yet.
    const auto argumentsFor = [&](const QString& name) {
        const QString source = inputPath(name);
        for (const QString& line : QString::fromStdString(readFile(runs)).split(QLatin1Char('\n'))) {
            const QStringList args = line.split(QLatin1Char('\t'));
            if (args.contains(source))
                return args;
        }
        return QStringList();
    };
    {
        auto w = openWindow();
        EXPECT_EQ(w->mmuThoroughCheck->text().remove('&'), "Check Converted Files Thoroughly");
        EXPECT_TRUE(w->mmuTools->actions().contains(w->mmuThoroughCheck));
        EXPECT_TRUE(w->mmuThoroughCheck->isCheckable());
        EXPECT_FALSE(w->thoroughCheck());
        queue(*w, {"a.avi"});
        w->imgConvert_Click();
        ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
        const QStringList first = argumentsFor("a.avi");
        // An empty list would also lack the switch, so the next check means something only if a
        // run was found.
        ASSERT_FALSE(first.isEmpty());
        EXPECT_FALSE(first.contains("-fullcheck"));

        w->mmuThoroughCheck->trigger();
        EXPECT_TRUE(w->thoroughCheck());
        // Each round adds a file of its own, b1.avi and then b2.avi, so the lookup cannot hit a
        // run of the round before.
        for (int simultaneous : {1, 2}) {
            w->setSimultaneousConversions(simultaneous);
            const QString name = QStringLiteral("b%1.avi").arg(simultaneous);
            queue(*w, {name});
            w->lstFilename->setCurrentRow(w->lstFilename->count() - 1);
            w->imgConvert_Click();
            // The batch converts the whole queue; the new entry starts last.
            ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
            const QStringList args = argumentsFor(name);
            ASSERT_GE(args.size(), 2) << simultaneous;
            // The switch comes right before the last argument. The size check above keeps the
            // index size - 2 from going below zero.
            EXPECT_EQ(args.at(args.size() - 2), "-fullcheck") << simultaneous;
        }
        w->close();
    }
    EXPECT_EQ(store()->value("CheckConvertedFilesThoroughly").toString(), "True");
    EXPECT_TRUE(openWindow()->thoroughCheck());
}

// Tools' choices of where outputs go: off and "Replace" at first, chosen
// through the menu, kept as the texts the menu reads, and back at the next
// start; a stored text that is no choice gives the default.
TEST_F(SettingsTest, WhereOutputsGoIsKept)
{
    {
        auto w = openWindow();
        QStringList items;
        for (QAction* item : w->mmuTools->actions())
            items << item->text().remove('&');
        // Joining the captions with bars checks that these four items stand next to each other in
        // this order, whatever else the menu holds before or after them.
        EXPECT_TRUE(items.join('|').contains("Select Folder...|Keep Folder Structure|Save Beside Each Source|If the Output Exists"))
            << items.join('|').toStdString();
        QStringList choices;
        // A star marks the checked choice, so a single comparison covers the captions, their order
        // and which one is selected.
        for (QAction* choice : w->mmuIfOutputExists->actions())
            choices << choice->text().remove('&') + (choice->isChecked() ? "*" : "");
        EXPECT_EQ(choices, (QStringList{"Replace*", "Keep Both", "Skip"}));
        const DestinationRules rules = w->destinationRules();
        EXPECT_FALSE(rules.keepFolderStructure);
        EXPECT_FALSE(rules.besideSource);
        EXPECT_EQ(rules.existing, ExistingOutput::Replace);
        w->mmuKeepFolderStructure->trigger();
        w->mmuSaveBesideSource->trigger();
        // Index 2 is "Skip", the third of the choices compared above.
        w->mmuIfOutputExists->actions().at(2)->trigger();
        w->close();
    }
    EXPECT_EQ(store()->value("KeepFolderStructure").toString(), "True");
    EXPECT_EQ(store()->value("SaveBesideEachSource").toString(), "True");
    EXPECT_EQ(store()->value("IfOutputExists").toString(), "Skip");
    {
        auto w = openWindow();
        const DestinationRules rules = w->destinationRules();
        EXPECT_TRUE(rules.keepFolderStructure);
        EXPECT_TRUE(rules.besideSource);
        EXPECT_EQ(rules.existing, ExistingOutput::Skip);
        EXPECT_FALSE(w->txtOutput->isEnabled()) << "the output folder shows it is not used";
    }
    // The lower-case text still finds "Keep Both", so case does not matter here. The "yes" in the
    // next key is not the "True" a window writes, and it reads as off.
    store()->setValue("IfOutputExists", "keep both");
    store()->setValue("SaveBesideEachSource", "yes");
    {
        auto w = openWindow();
        EXPECT_EQ(w->destinationRules().existing, ExistingOutput::KeepBoth);
        EXPECT_FALSE(w->destinationRules().besideSource);
    }
    store()->setValue("IfOutputExists", "Overwrite");
    EXPECT_EQ(openWindow()->destinationRules().existing, ExistingOutput::Replace);
}
