// The settings panel: loading and unloading the window, the thirteen stored
// settings and the enabling of the custom settings controls.
#include "frmMain.h"

#include "outputfolder/DefaultOutputFolder.h"
#include "OptionButton.h"
#include "batch/BatchDriver.h"
#include "ui/keptqueue/QueueKeeper.h"

#include "platform/ProgramFolder.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

const QString kCustomFormat = QStringLiteral("Custom Format");
// Beside the thirteen options, in their section; absent gives 1.
const QString kSimultaneousKey = QStringLiteral("SimultaneousConversions");
// "True" or "False" like the option buttons; absent gives False.
const QString kThoroughCheckKey = QStringLiteral("CheckConvertedFilesThoroughly");
// "True" or "False"; absent gives True.
const QString kNotifyWhenDoneKey = QStringLiteral("NotifyWhenDone");
// "Normal" or "Low" as the menu reads; anything else gives Normal.
const QString kPriorityKey = QStringLiteral("ConversionPriority");
const QString kLowPriority = QStringLiteral("Low");
const QString kNormalPriority = QStringLiteral("Normal");

// The per-user store: application "Reelshift", section "Options", text values.
class SettingsStore {
public:
    SettingsStore()
        : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Reelshift"),
                     QStringLiteral("Reelshift"))
    {
        m_settings.beginGroup(QStringLiteral("Options"));
    }

    QString get(const QString& key, const QString& fallback) const
    {
        return m_settings.contains(key) ? m_settings.value(key).toString() : fallback;
    }

    void save(const QString& key, const QString& value) { m_settings.setValue(key, value); }

private:
    QSettings m_settings;
};

// Stored texts convert the way the store's values always have: numbers, and
// "True"/"False" in any letter case (True counts as -1).
std::optional<int> toInteger(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return -1;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return 0;
    bool ok = false;
    const int value = t.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> toBoolean(const QString& text)
{
    const std::optional<int> value = toInteger(text);
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

void applyCheckState(QCheckBox* box, const QString& text)
{
    const std::optional<int> value = toInteger(text);
    if (!value)
        return;
    switch (*value) {
    case 0: box->setCheckState(Qt::Unchecked); break;
    case 1: box->setCheckState(Qt::Checked); break;
    case 2:
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        break;
    default: break; // not a check state: the box keeps its own
    }
}

void applyOption(OptionButton* button, const QString& text)
{
    if (const std::optional<bool> value = toBoolean(text))
        button->setChecked(*value);
}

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

    m_defaultOutputFolder = defaultOutputFolder(QFile::decodeName(QByteArray::fromStdString(platform::programFolder())));
    txtOutput->setText(m_defaultOutputFolder.path);

    loadSettings();
    if (Combo9->currentText().isEmpty())
        Combo9->setEditText(QStringLiteral(".avi"));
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
    const SettingsStore store;
    const QString op1 = store.get(QStringLiteral("Op1"), QStringLiteral("AVI (MPEG4-XviD-Best Quality)"));
    // A text that is not an entry leaves no profile selected.
    Combo1->setCurrentIndex(Combo1->findText(op1, Qt::MatchExactly | Qt::MatchCaseSensitive));
    Combo2->setEditText(store.get(QStringLiteral("Op2"), QStringLiteral("mpeg4")));
    Combo3->setEditText(store.get(QStringLiteral("Op3"), QStringLiteral("360")));
    Combo7->setEditText(store.get(QStringLiteral("Op7"), QStringLiteral("29.97")));
    Combo8->setEditText(store.get(QStringLiteral("Op8"), QStringLiteral("320x240")));
    Combo4->setEditText(store.get(QStringLiteral("Op4"), QStringLiteral("mp2")));
    Combo5->setEditText(store.get(QStringLiteral("Op5"), QStringLiteral("128")));
    Combo6->setEditText(store.get(QStringLiteral("Op6"), QStringLiteral("44100")));
    applyCheckState(Check1, store.get(QStringLiteral("Op9"), QStringLiteral("False")));
    applyCheckState(Check2, store.get(QStringLiteral("Op10"), QStringLiteral("False")));
    // Applied in this order within one group: a stored "False"/"False" leaves
    // neither selected.
    applyOption(Option1, store.get(QStringLiteral("Op11"), QStringLiteral("False")));
    applyOption(Option2, store.get(QStringLiteral("Op12"), QStringLiteral("True")));
    Combo9->setEditText(store.get(QStringLiteral("Op13"), QStringLiteral(".avi")));

    // Anything but a whole number from 1 on gives 1; more than this machine
    // offers gives its most.
    bool ok = false;
    const int simultaneous = store.get(kSimultaneousKey, QStringLiteral("1")).trimmed().toInt(&ok);
    setSimultaneousConversions(ok ? simultaneous : 1);
    setThoroughCheck(toBoolean(store.get(kThoroughCheckKey, QStringLiteral("False"))).value_or(false));
    setNotifyWhenDone(toBoolean(store.get(kNotifyWhenDoneKey, QStringLiteral("True"))).value_or(true));
    setLowPriority(store.get(kPriorityKey, kNormalPriority).trimmed().compare(kLowPriority, Qt::CaseInsensitive) == 0);
    loadDestinationSettings([&store](const QString& key, const QString& fallback) { return store.get(key, fallback); });
}

void frmMain::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Releasing the converters leaves running tools running.
    AVC1.reset();
    m_driver->release();
    endPower();
    saveSettings();
    // The queue stays kept as it is: the next start offers it again.
    m_queueKeeper->flush();
    Timer1->stop();
    Timer2->stop();
    if (m_endProgram)
        m_endProgram();
}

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
    store.save(kSimultaneousKey, QString::number(m_simultaneous));
    store.save(kThoroughCheckKey, thoroughCheck() ? QStringLiteral("True") : QStringLiteral("False"));
    store.save(kNotifyWhenDoneKey, notifyWhenDone() ? QStringLiteral("True") : QStringLiteral("False"));
    store.save(kPriorityKey, lowPriority() ? kLowPriority : kNormalPriority);
    saveDestinationSettings([&store](const QString& key, const QString& value) { store.save(key, value); });
}

bool frmMain::thoroughCheck() const
{
    return mmuThoroughCheck->isChecked();
}

void frmMain::setThoroughCheck(bool on)
{
    mmuThoroughCheck->setChecked(on);
}

int frmMain::simultaneousConversions() const
{
    return m_simultaneous;
}

void frmMain::setSimultaneousConversions(int count)
{
    m_simultaneous = std::clamp(count, 1, maxSimultaneousConversions());
    for (QAction* choice : mmuSimultaneousChoices->actions())
        choice->setChecked(choice->data().toInt() == m_simultaneous);
}

int frmMain::maxSimultaneousConversions()
{
    return std::max(4, QThread::idealThreadCount());
}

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

AVC* frmMain::converter()
{
    return AVC1.get();
}

std::string frmMain::outputFolder() const
{
    // The entry starting on AVC1 may go elsewhere (beside its source, below
    // the output folder); otherwise, and as the driver asks, the output folder.
    const PlannedOutput& planned = m_driver->windowPlan();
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
    values.matchQuality = checkValue(Check1);
    values.removeInterlace = checkValue(Check2);
    return values;
}

void frmMain::showExclamation(const std::string& text, const std::string& caption)
{
    showPrompt(QString::fromStdString(text), QString::fromStdString(caption), QMessageBox::Warning,
               QMessageBox::Ok);
}
