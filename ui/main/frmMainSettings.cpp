// The settings panel: loading and unloading the window, the thirteen stored
// settings and the enabling of the custom settings controls.
#include "frmMain.h"

#include "outputfolder/DefaultOutputFolder.h"
#include "reasons/ReasonText.h"
#include "OptionButton.h"
#include "batch/BatchDriver.h"
#include "ui/keptqueue/QueueKeeper.h"
#include "settings/StoredSettings.h"

#include "platform/ProgramFolder.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// Fills the settings panel from the store when the window loads, and writes it back when the
// window unloads. Form_Load makes the converter, puts in the defaults and then lays the stored
// values over them; Form_Unload takes things down in a fixed order and does so once. The small
// helpers turn check boxes and option buttons into stored text and back. In between, a timer keeps
// the custom controls enabled only for the custom profile, and customValues and outputFolder hand
// out what the controls hold.
const QString kCustomFormat = QStringLiteral("Custom Format");

// Takes the numbers checkValue gives: 0 unchecked, 1 checked, 2 partly checked. A text that is no
// integer leaves the box as it was.
void applyCheckState(QCheckBox* box, const QString& text)
{
    const std::optional<int> value = toInteger(text);
    if (!value)
        return;
    switch (*value) {
    case 0: box->setCheckState(Qt::Unchecked); break;
    case 1: box->setCheckState(Qt::Checked); break;
    case 2:
        // The box stays tristate from here on, so the user can also click back to the partly
        // checked state.
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        break;
    default: break; // not a check state: the box keeps its own
    }
}

// A text that toBoolean cannot read leaves the button as it was, which is not the same as a stored
// "False".
void applyOption(OptionButton* button, const QString& text)
{
    if (const std::optional<bool> value = toBoolean(text))
        button->setChecked(*value);
}

// The counterpart of applyCheckState: both must use the same numbers, or a saved state comes back
// as another.
int checkValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

QString optionText(const OptionButton* button)
{
    return button->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

void frmMain::Form_Load()
{
    AVC1 = std::make_unique<AVC>(m_pollTimer);
    AVC1->OnConverting([this] { AVC1_Converting(); });
    AVC1->OnComplete([this] { AVC1_Complete(); });
    AVC1->OnErrorEvent([this](const std::string& message) { AVC1_ErrorEvent(QString::fromStdString(message)); });

    AnimationStep = 0;

    // The default goes in before the settings are loaded. It is also kept, since
    // makeOutputFolderWhenNeeded compares the text with it later.
    m_defaultOutputFolder = defaultOutputFolder(QFile::decodeName(QByteArray::fromStdString(platform::programFolder())));
    txtOutput->setText(m_defaultOutputFolder.path);

    loadSettings();
    // Only after loading can it be known that no extension was stored; an earlier default would be
    // overwritten by the empty text.
    if (Combo9->currentText().isEmpty())
        Combo9->setEditText(QStringLiteral(".avi"));
    // Last, because it depends on the profile loadSettings has just selected.
    UpdateCustomControls();
}

void frmMain::makeOutputFolderWhenNeeded()
{
    // Only the default folder outside the program folder; a folder the user
    // chose is taken as it is.
    if (m_defaultOutputFolder.makeWhenNeeded && txtOutput->text() == m_defaultOutputFolder.path)
        QDir().mkpath(m_defaultOutputFolder.path);
}

void frmMain::loadSettings()
{
    const StoredSettings stored = readStoredSettings(SettingsStore());
    // A text that is not an entry leaves no profile selected.
    Combo1->setCurrentIndex(Combo1->findText(stored.profile, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The numbers of the boxes do not follow the order of the settings: frame rate and size are
    // Combo7 and Combo8, while Combo4 to Combo6 are for audio.
    Combo2->setEditText(stored.videoCodec);
    Combo3->setEditText(stored.videoBitrate);
    Combo7->setEditText(stored.frameRate);
    Combo8->setEditText(stored.videoSize);
    Combo4->setEditText(stored.audioCodec);
    Combo5->setEditText(stored.audioBitrate);
    Combo6->setEditText(stored.audioSamples);
    applyCheckState(Check1, stored.matchQuality);
    applyCheckState(Check2, stored.removeInterlace);
    // Applied in this order within one group: a stored "False"/"False" leaves
    // neither selected.
    applyOption(Option1, stored.mono);
    applyOption(Option2, stored.stereo);
    Combo9->setEditText(stored.extension);

    // More than this machine offers gives its most.
    setSimultaneousConversions(stored.simultaneous);
    setThoroughCheck(stored.thoroughCheck);
    setKeepFileDate(stored.keepFileDate);
    setNotifyWhenDone(stored.notifyWhenDone);
    setLowPriority(stored.lowPriority);
    setDestinationRules(stored.destinations);
}

void frmMain::Form_Unload()
{
    if (m_unloaded)
        return;
    // Set before the work, so that a call arriving while the steps below run returns at once and
    // nothing is released or saved twice.
    m_unloaded = true;
    // Releasing the converters leaves running tools running.
    AVC1.reset();
    m_driver->release();
    // Releases the wakefulness here rather than count on the batch's end being told after the
    // driver was released.
    endPower();
    saveSettings();
    // The queue stays kept as it is: the next start offers it again.
    m_queueKeeper->flush();
    Timer1->stop();
    Timer2->stop();
    // Comes last, when settings and queue are already written. The function may be unset, and then
    // the window just unloads.
    if (m_endProgram)
        m_endProgram();
}

// The keys Op2 to Op8 carry the number of their box, but Combo9 is stored under Op13, as Op9 to
// Op12 belong to the check boxes and option buttons. loadSettings relies on these keys keeping
// their meaning.
void frmMain::saveSettings()
{
    SettingsStore store;
    store.save(QStringLiteral("Op1"), Combo1->currentText());
    store.save(QStringLiteral("Op2"), Combo2->currentText());
    store.save(QStringLiteral("Op3"), Combo3->currentText());
    store.save(QStringLiteral("Op4"), Combo4->currentText());
    store.save(QStringLiteral("Op5"), Combo5->currentText());
    store.save(QStringLiteral("Op6"), Combo6->currentText());
    store.save(QStringLiteral("Op7"), Combo7->currentText());
    store.save(QStringLiteral("Op8"), Combo8->currentText());
    store.save(QStringLiteral("Op9"), QString::number(checkValue(Check1)));
    store.save(QStringLiteral("Op10"), QString::number(checkValue(Check2)));
    store.save(QStringLiteral("Op11"), optionText(Option1));
    store.save(QStringLiteral("Op12"), optionText(Option2));
    store.save(QStringLiteral("Op13"), Combo9->currentText());
    // This is the number after clamping: a stored 8 on a machine that allows 4 is written back as
    // 4.
    store.save(kSimultaneousKey, QString::number(m_simultaneous));
    store.save(kThoroughCheckKey, thoroughCheck() ? QStringLiteral("True") : QStringLiteral("False"));
    store.save(kKeepFileDateKey, keepFileDate() ? QStringLiteral("True") : QStringLiteral("False"));
    store.save(kNotifyWhenDoneKey, notifyWhenDone() ? QStringLiteral("True") : QStringLiteral("False"));
    store.save(kPriorityKey, lowPriority() ? kLowPriority : kNormalPriority);
    saveDestinationRules(store, destinationRules());
}

bool frmMain::thoroughCheck() const
{
    return mmuThoroughCheck->isChecked();
}

void frmMain::setThoroughCheck(bool on)
{
    mmuThoroughCheck->setChecked(on);
}

bool frmMain::keepFileDate() const
{
    return mmuKeepFileDate->isChecked();
}

void frmMain::setKeepFileDate(bool on)
{
    mmuKeepFileDate->setChecked(on);
}

int frmMain::simultaneousConversions() const
{
    return m_simultaneous;
}

// The count is held between 1 and the machine's most: where that is 4, a 9 becomes 4 and a 0
// becomes 1. The menu is then checked to match, so it shows the number really used. std::clamp
// needs that most to be at least 1.
void frmMain::setSimultaneousConversions(int count)
{
    m_simultaneous = std::clamp(count, 1, maxSimultaneousConversions());
    for (QAction* choice : mmuSimultaneousChoices->actions())
        choice->setChecked(choice->data().toInt() == m_simultaneous);
}

int frmMain::maxSimultaneousConversions()
{
    // The leading colons reach the free function of the same name; without them the method would
    // call itself without end.
    return ::maxSimultaneousConversions();
}

// Compares the profile's whole text, so the entry in Combo1 must read exactly like kCustomFormat.
// Disabled controls keep their values, and saveSettings stores them all the same.
void frmMain::UpdateCustomControls()
{
    const bool custom = Combo1->currentText() == kCustomFormat;
    const QList<QWidget*> controls{Combo9, Combo2, Combo3, Combo4, Combo5, Combo6,
                                   Combo7, Combo8, Check1, Check2, Option1, Option2};
    for (QWidget* control : controls)
        control->setEnabled(custom);
}

void frmMain::Timer2_Timer()
{
    UpdateCustomControls();
}

// Null before Form_Load and again after Form_Unload, so callers must test it.
AVC* frmMain::converter()
{
    return AVC1.get();
}

std::string frmMain::outputFolder() const
{
    // The entry starting on AVC1 may go elsewhere (beside its source, below
    // the output folder); otherwise, and as the driver asks, the output folder.
    const PlannedOutput& planned = m_driver->windowPlan();
    // An empty planned name means no entry is being started with a plan of its own. encodeName
    // gives the bytes the file system expects.
    return QFile::encodeName(planned.name.isEmpty() ? txtOutput->text() : planned.folder).toStdString();
}

CustomValues frmMain::customValues() const
{
    CustomValues values;
    values.extension = Combo9->currentText().toStdString();
    values.videoSize = Combo8->currentText().toStdString();
    values.frameRate = Combo7->currentText().toStdString();
    values.videoBitrate = Combo3->currentText().toStdString();
    values.videoCodec = Combo2->currentText().toStdString();
    values.audioCodec = Combo4->currentText().toStdString();
    values.audioBitrate = Combo5->currentText().toStdString();
    values.audioSamples = Combo6->currentText().toStdString();
    values.mono = Option1->isChecked();
    values.stereo = Option2->isChecked();
    // These two are numbers from 0 to 2, not yes or no, because a box can be partly checked.
    values.matchQuality = checkValue(Check1);
    values.removeInterlace = checkValue(Check2);
    return values;
}

void frmMain::showExclamation(const std::string& text, const std::string& caption)
{
    showPrompt(ReasonText::translated(QString::fromStdString(text)), ReasonText::translated(QString::fromStdString(caption)),
               QMessageBox::Warning,
               QMessageBox::Ok);
}
