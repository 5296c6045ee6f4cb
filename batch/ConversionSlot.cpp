/*
 * Runs one entry at a time on a converter of its own and answers the profile table's questions
 * about it. start() stores the entry and its plan, then calls the profile converter, which has
 * this slot as its host. File and output names come from the stored values, other settings from
 * the settings host, and the converter's events go to the driver.
 */
#include "ConversionSlot.h"

#include "BatchDriver.h"

#include <QDateTime>
#include <QFile>

ConversionSlot::ConversionSlot(BatchDriver& driver, ProfileHost& settings, int number)
    : m_driver(driver)
    , m_settings(settings)
    , m_pollTimer(m_timer)
    , m_avc(std::make_unique<AVC>(m_pollTimer))
    , m_profileConverter(*this)
{
    m_timer.setObjectName(QStringLiteral("slotTimer%1").arg(number));
    // The callbacks hold this slot's address, so the slot must stay where it is while the
    // converter lives.
    m_avc->OnConverting([this] { m_driver.slotConverting(*this); });
    m_avc->OnComplete([this] { m_driver.slotComplete(*this); });
    m_avc->OnErrorEvent(
        [this](const std::string& message) { m_driver.slotErrorEvent(*this, QString::fromStdString(message)); });
}

ConversionSlot::~ConversionSlot()
{
    // The converter borrows the poll timer: it goes first.
    m_avc.reset();
}

void ConversionSlot::start(const QPersistentModelIndex& entry, const QString& fileName, const QString& directory,
                           const std::string& profileName, const PlannedOutput& plan)
{
    m_entry = entry;
    m_plan = plan;
    // Kept apart from the plan, which is cleared once the start is made, so folder() still answers
    // during the run.
    m_folder = plan.folder;
    m_fileName = QFile::encodeName(fileName).toStdString();
    m_directory = QFile::encodeName(directory).toStdString();
    m_note.clear();
    m_started = QDateTime::currentMSecsSinceEpoch();
    // Everything above has to be set first: the host methods and the driver's callbacks read it.
    m_profileConverter.ConvertWithProfile(profileName);
    m_plan = PlannedOutput();
}

bool ConversionSlot::running() const
{
    // After release() there is no converter, and the slot counts as idle.
    return m_avc && m_timer.isActive();
}

void ConversionSlot::clearEntry()
{
    m_entry = QPersistentModelIndex();
    m_note.clear();
}

void ConversionSlot::release()
{
    // Same order as in the destructor: the converter goes before the timer it borrows is touched.
    m_avc.reset();
    m_timer.stop();
}

AVC* ConversionSlot::converter()
{
    return m_avc.get();
}

std::string ConversionSlot::selectedFileName() const
{
    return m_fileName;
}

std::string ConversionSlot::selectedDirectory() const
{
    return m_directory;
}

std::string ConversionSlot::outputFolder() const
{
    // Tests the plan's name, as outputFileName() does, so that folder and name both come from the
    // plan or neither does.
    if (!m_plan.name.isEmpty())
        return QFile::encodeName(m_plan.folder).toStdString();
    return m_settings.outputFolder();
}

CustomValues ConversionSlot::customValues() const
{
    return m_settings.customValues();
}

bool ConversionSlot::thoroughCheck() const
{
    return m_settings.thoroughCheck();
}

bool ConversionSlot::keepFileDate() const
{
    return m_settings.keepFileDate();
}

bool ConversionSlot::lowPriority() const
{
    return m_settings.lowPriority();
}

void ConversionSlot::showExclamation(const std::string& text, const std::string& caption)
{
    m_settings.showExclamation(text, caption);
}

std::string ConversionSlot::outputFileName(const std::string& folder, const std::string& sourceName,
                                           const std::string& extension)
{
    if (!m_plan.name.isEmpty()) {
        m_note = m_plan.note;
        return QFile::encodeName(m_plan.name).toStdString();
    }
    // The driver picks a name unique in the batch and writes the reason for a changed one into
    // m_note.
    return m_driver.takeOutputName(m_entry, folder, sourceName, extension, m_note);
}
