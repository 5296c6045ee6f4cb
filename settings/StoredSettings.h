#pragma once

#include "batch/OutputDestination.h"
#include "profiles/ProfileHost.h"

#include <QSettings>
#include <QString>

#include <optional>

// The window's kept settings: the per-user store of text values, application
// "Reelshift", section "Options" (Reelshift.ini).
class SettingsStore {
public:
    SettingsStore();

    QString get(const QString& key, const QString& fallback) const;
    void save(const QString& key, const QString& value);

private:
    QSettings m_settings;
};

// Keys beside the thirteen options, in their section.
extern const QString kSimultaneousKey;  // a whole number; absent gives 1
extern const QString kThoroughCheckKey; // "True" or "False" like the option buttons; absent gives False
extern const QString kKeepFileDateKey;  // the same
extern const QString kNotifyWhenDoneKey; // "True" or "False"; absent gives True
extern const QString kPriorityKey;      // "Normal" or "Low" as the menu reads; anything else gives Normal
extern const QString kLowPriority;
extern const QString kKeepFolderStructureKey; // "True" or "False"; absent gives False
extern const QString kSaveBesideSourceKey;    // the same
extern const QString kIfOutputExistsKey;      // "Replace", "Keep Both" or "Skip"; anything else gives Replace
extern const QString kNormalPriority;
extern const QString kLanguageKey; // a language code ("de", "pt_BR", "en"); absent or empty follows the system

// Stored texts convert the way the store's values always have: numbers, and
// "True"/"False" in any letter case (True counts as -1).
std::optional<int> toInteger(const QString& text);
std::optional<bool> toBoolean(const QString& text);

// What the store holds, each value its default where the key is absent. The
// thirteen options stay texts, as their controls take them.
struct StoredSettings {
    QString profile;      // Op1
    QString videoCodec;   // Op2
    QString videoBitrate; // Op3
    QString audioCodec;   // Op4
    QString audioBitrate; // Op5
    QString audioSamples; // Op6
    QString frameRate;    // Op7
    QString videoSize;    // Op8
    QString matchQuality; // Op9: a check state
    QString removeInterlace; // Op10
    QString mono;         // Op11: a Boolean
    QString stereo;       // Op12
    QString extension;    // Op13; ".avi" also where it is empty
    int simultaneous = 1; // anything but a whole number gives 1; not clamped
    bool thoroughCheck = false;
    bool keepFileDate = false;
    bool notifyWhenDone = true;
    bool lowPriority = false;
    DestinationRules destinations;
};

StoredSettings readStoredSettings(const SettingsStore& store);
// How "If the Output Exists" is stored: "Replace", "Keep Both" or "Skip", as
// the menu reads in English.
QString existingOutputText(ExistingOutput choice);
void saveDestinationRules(SettingsStore& store, const DestinationRules& rules);
// The same with nothing stored: the window's first start.
StoredSettings defaultSettings();

// The custom values the window's controls would hold with these settings and
// nothing changed since: a text that converts to no state leaves the
// control's first state (unchecked; Stereo selected), and the two channel
// buttons are one group applied Mono first.
CustomValues storedCustomValues(const StoredSettings& stored);

// How many files a batch may convert at once here: 1 up to the number of
// cores, at least 4.
int maxSimultaneousConversions();
