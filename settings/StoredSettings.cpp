/*
 * Loads the converter's options from a per-user INI file and turns them into typed settings.
 * Reading and defaults share one template, readSettings, which is given either a getter on the
 * store or one that just returns the fallback, so each default is written in one place. Values
 * travel as text; toInteger and toBoolean interpret them and report unreadable text as no value,
 * which lets each caller choose its own substitute. storedCustomValues then converts the result
 * for the custom profile.
 */
#include "StoredSettings.h"

#include <QThread>

#include <algorithm>

// These names are the file format: after a rename, the value saved under the old key is no longer
// found and the default applies.
const QString kSimultaneousKey = QStringLiteral("SimultaneousConversions");
const QString kThoroughCheckKey = QStringLiteral("CheckConvertedFilesThoroughly");
const QString kKeepFileDateKey = QStringLiteral("KeepSourceFileDate");
const QString kNotifyWhenDoneKey = QStringLiteral("NotifyWhenDone");
const QString kPriorityKey = QStringLiteral("ConversionPriority");
const QString kLowPriority = QStringLiteral("Low");
const QString kNormalPriority = QStringLiteral("Normal");
const QString kKeepFolderStructureKey = QStringLiteral("KeepFolderStructure");
const QString kSaveBesideSourceKey = QStringLiteral("SaveBesideEachSource");
const QString kIfOutputExistsKey = QStringLiteral("IfOutputExists");
const QString kLanguageKey = QStringLiteral("Language");

SettingsStore::SettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Reelshift"), QStringLiteral("Reelshift"))
{
    // The group stays open for the life of the store, so get and save both work on keys under
    // Options without naming it.
    m_settings.beginGroup(QStringLiteral("Options"));
}

QString SettingsStore::get(const QString& key, const QString& fallback) const
{
    // The fallback is for a missing key only. A key stored with an empty value comes back empty.
    return m_settings.contains(key) ? m_settings.value(key).toString() : fallback;
}

void SettingsStore::save(const QString& key, const QString& value)
{
    // QSettings holds the change in memory and writes it to the file later, at the latest when it
    // is destroyed.
    m_settings.setValue(key, value);
}

// Accepts True and False in any case, or a whole number, with spaces around it ignored: "True"
// gives -1, "false" 0, " 2 " 2. Anything else, the empty text included, gives no value.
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

// Any number but 0 counts as true, which covers the -1 that stands for "True".
std::optional<bool> toBoolean(const QString& text)
{
    const std::optional<int> value = toInteger(text);
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

namespace {

template <typename Get>
StoredSettings readSettings(const Get& get)
{
    StoredSettings s;
    s.profile = get(QStringLiteral("Op1"), QStringLiteral("AVI (MPEG4-XviD-Best Quality)"));
    s.videoCodec = get(QStringLiteral("Op2"), QStringLiteral("mpeg4"));
    s.videoBitrate = get(QStringLiteral("Op3"), QStringLiteral("360"));
    s.audioCodec = get(QStringLiteral("Op4"), QStringLiteral("mp2"));
    s.audioBitrate = get(QStringLiteral("Op5"), QStringLiteral("128"));
    s.audioSamples = get(QStringLiteral("Op6"), QStringLiteral("44100"));
    s.frameRate = get(QStringLiteral("Op7"), QStringLiteral("29.97"));
    s.videoSize = get(QStringLiteral("Op8"), QStringLiteral("320x240"));
    s.matchQuality = get(QStringLiteral("Op9"), QStringLiteral("False"));
    s.removeInterlace = get(QStringLiteral("Op10"), QStringLiteral("False"));
    s.mono = get(QStringLiteral("Op11"), QStringLiteral("False"));
    s.stereo = get(QStringLiteral("Op12"), QStringLiteral("True"));
    s.extension = get(QStringLiteral("Op13"), QStringLiteral(".avi"));
    // Needed because get passes on an extension stored as empty.
    if (s.extension.isEmpty())
        s.extension = QStringLiteral(".avi");

    bool ok = false;
    const int simultaneous = get(kSimultaneousKey, QStringLiteral("1")).trimmed().toInt(&ok);
    // Only unreadable text becomes 1. The number is not limited here, so a stored 50 comes out as
    // 50.
    s.simultaneous = ok ? simultaneous : 1;
    // There are two defaults at work: the text for a missing key and value_or for an unreadable
    // one. Keep them in agreement when changing either.
    s.thoroughCheck = toBoolean(get(kThoroughCheckKey, QStringLiteral("False"))).value_or(false);
    s.keepFileDate = toBoolean(get(kKeepFileDateKey, QStringLiteral("False"))).value_or(false);
    s.notifyWhenDone = toBoolean(get(kNotifyWhenDoneKey, QStringLiteral("True"))).value_or(true);
    s.lowPriority = get(kPriorityKey, kNormalPriority).trimmed().compare(kLowPriority, Qt::CaseInsensitive) == 0;
    s.destinations.keepFolderStructure = toBoolean(get(kKeepFolderStructureKey, QStringLiteral("False"))).value_or(false);
    s.destinations.besideSource = toBoolean(get(kSaveBesideSourceKey, QStringLiteral("False"))).value_or(false);
    const QString existing = get(kIfOutputExistsKey, QStringLiteral("Replace")).trimmed();
    // Comparing with existingOutputText keeps reading and saving in step. A new choice must be
    // added to this list too, and a text matching none leaves the field at its initial value.
    for (ExistingOutput choice : {ExistingOutput::Replace, ExistingOutput::KeepBoth, ExistingOutput::Skip}) {
        if (existing.compare(existingOutputText(choice), Qt::CaseInsensitive) == 0)
            s.destinations.existing = choice;
    }
    return s;
}

} // namespace

QString existingOutputText(ExistingOutput choice)
{
    switch (choice) {
    case ExistingOutput::KeepBoth: return QStringLiteral("Keep Both");
    case ExistingOutput::Skip: return QStringLiteral("Skip");
    case ExistingOutput::Replace: break;
    }
    // Also reached by a value outside the enumeration, so the result is never empty.
    return QStringLiteral("Replace");
}

// Writes the same words that readSettings understands, so the rules survive a save and a reload.
void saveDestinationRules(SettingsStore& store, const DestinationRules& rules)
{
    const auto trueOrFalse = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    store.save(kKeepFolderStructureKey, trueOrFalse(rules.keepFolderStructure));
    store.save(kSaveBesideSourceKey, trueOrFalse(rules.besideSource));
    store.save(kIfOutputExistsKey, existingOutputText(rules.existing));
}

StoredSettings readStoredSettings(const SettingsStore& store)
{
    return readSettings([&store](const QString& key, const QString& fallback) { return store.get(key, fallback); });
}

StoredSettings defaultSettings()
{
    return readSettings([](const QString&, const QString& fallback) { return fallback; });
}

CustomValues storedCustomValues(const StoredSettings& stored)
{
    CustomValues values;
    values.extension = stored.extension.toStdString();
    values.videoSize = stored.videoSize.toStdString();
    values.frameRate = stored.frameRate.toStdString();
    values.videoBitrate = stored.videoBitrate.toStdString();
    values.videoCodec = stored.videoCodec.toStdString();
    values.audioCodec = stored.audioCodec.toStdString();
    values.audioBitrate = stored.audioBitrate.toStdString();
    values.audioSamples = stored.audioSamples.toStdString();

    // Lets through 0, 1 and 2 and turns the rest into 0: "2" stays 2, while "3", unreadable text
    // and the -1 from "True" give 0.
    const auto checkState = [](const QString& text) {
        const std::optional<int> value = toInteger(text);
        return value && *value >= 0 && *value <= 2 ? *value : 0;
    };
    values.matchQuality = checkState(stored.matchQuality);
    values.removeInterlace = checkState(stored.removeInterlace);

    // Starts from stereo, then applies mono and after it stereo, so stereo wins if both are stored
    // as True. Mono True with stereo False gives mono; both False leaves neither set; the two are
    // never set together.
    bool mono = false;
    bool stereo = true;
    if (const std::optional<bool> on = toBoolean(stored.mono)) {
        mono = *on;
        if (mono)
            stereo = false;
    }
    if (const std::optional<bool> on = toBoolean(stored.stereo)) {
        stereo = *on;
        if (stereo)
            mono = false;
    }
    values.mono = mono;
    values.stereo = stereo;
    return values;
}

int maxSimultaneousConversions()
{
    // Four is the floor: 2 threads still give 4, while 16 give 16.
    return std::max(4, QThread::idealThreadCount());
}
