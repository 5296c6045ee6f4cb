#pragma once

#include "OutputDestination.h"
#include "QtPollTimer.h"

#include "engine/AVC.h"
#include "profiles/ProfileConverter.h"
#include "profiles/ProfileHost.h"

#include <QPersistentModelIndex>
#include <QString>
#include <QTimer>

#include <memory>

class BatchDriver;

// One of the batch driver's conversions: a converter of its own with its own
// poll timer and pipe, and the entry it converts. It is the profile table's
// host for that entry, whose name and folder stand in for the selection, so
// the batch never moves the user's selection; the output folder, the custom
// values and messages are the settings host's. Its converter's events go to
// the driver with the slot.
class ConversionSlot : public ProfileHost {
public:
    ConversionSlot(BatchDriver& driver, ProfileHost& settings, int number);
    ~ConversionSlot() override;
    ConversionSlot(const ConversionSlot&) = delete;
    ConversionSlot& operator=(const ConversionSlot&) = delete;

    // Converts the entry (whose name and folder are given) with the profile,
    // into the planned folder and name (when the plan has a name).
    // Running afterwards unless the profile table or the converter refused.
    void start(const QPersistentModelIndex& entry, const QString& fileName, const QString& directory,
               const std::string& profileName, const PlannedOutput& plan = PlannedOutput());
    // The tool runs: the converter has its poll timer on.
    bool running() const;
    // The entry being converted; invalid when idle or once it was removed.
    const QPersistentModelIndex& entry() const { return m_entry; }
    // Why the entry's output has another name; empty when it has its own.
    const QString& note() const { return m_note; }
    // The folder the entry's output goes to; empty where the profile table
    // chose it (the output folder).
    const QString& folder() const { return m_folder; }
    // When the entry started, in milliseconds since the epoch.
    qint64 started() const { return m_started; }
    // The slot is done with its entry.
    void clearEntry();

    // Lets the converter go, as the window's close does: a running tool is
    // left running.
    void release();

    // ProfileHost: the slot's converter (null once released) and entry, the
    // settings host's settings.
    AVC* converter() override;
    std::string selectedFileName() const override;
    std::string selectedDirectory() const override;
    std::string outputFolder() const override;
    CustomValues customValues() const override;
    bool thoroughCheck() const override;
    bool keepFileDate() const override;
    bool lowPriority() const override;
    void showExclamation(const std::string& text, const std::string& caption) override;
    std::string outputFileName(const std::string& folder, const std::string& sourceName,
                               const std::string& extension) override;

private:
    BatchDriver& m_driver;
    ProfileHost& m_settings;
    QTimer m_timer;
    QtPollTimer m_pollTimer;
    std::unique_ptr<AVC> m_avc;
    ProfileConverter m_profileConverter;
    QPersistentModelIndex m_entry;
    std::string m_fileName;
    std::string m_directory;
    QString m_note;
    PlannedOutput m_plan;
    QString m_folder;
    qint64 m_started = 0;
};
