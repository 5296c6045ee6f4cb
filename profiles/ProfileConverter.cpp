/*
 * Looks a profile up by name, copies its settings onto the host's converter, then names the output
 * file and asks for the conversion. The settings come from the table or, for the custom entry,
 * from the window's controls; the selection, folder and options come from the host. All of them
 * reach the converter before ConvertMedia.
 */
#include "ProfileConverter.h"

#include "ProfileTable.h"

#include "engine/AVC.h"
#include "platform/PathSeparator.h"

ProfileConverter::ProfileConverter(ProfileHost& host)
    : m_host(host)
{
}

void ProfileConverter::ConvertWithProfile(const std::string& ProfileName)
{
    // Cleared first, so an unknown profile leaves both empty instead of showing the previous
    // call's names.
    m_outputExtension.clear();
    m_outputFileName.clear();

    const ProfileEntry* entry = findProfile(ProfileName);
    if (!entry) {
        m_host.showExclamation("Error: " + ProfileName + " is not defined.", "Not Supported");
        return;
    }

    // Without a converter every step that needs it is skipped.
    AVC* converter = m_host.converter();

    if (entry->custom) {
        const CustomProfile custom = customProfile(m_host.customValues());
        m_outputExtension = custom.extension;
        if (converter) {
            for (const ProfileAssignment& assignment : custom.settings)
                applyAssignment(*converter, assignment);
        }
    } else {
        m_outputExtension = entry->extension;
        if (converter) {
            for (const ProfileAssignment& assignment : entry->settings)
                applyAssignment(*converter, assignment);
        }
    }

    const std::string fileName = m_host.selectedFileName();
    if (!converter) {
        // The host's naming hook is not asked here: "clip.avi" with ".flv" becomes "clip.avi.flv".
        m_outputFileName = fileName + m_outputExtension;
        return;
    }
    const std::string folder = m_host.outputFolder();
    // The host may choose another name, so DestFile below uses this result rather than joining the
    // parts again.
    m_outputFileName = m_host.outputFileName(folder, fileName, m_outputExtension);

    // The separator is added even after a folder that already ends in one.
    converter->SourceFile(m_host.selectedDirectory() + platform::kPathSeparator + fileName);
    converter->DestFile(folder + platform::kPathSeparator + m_outputFileName);
    // Set either way: a start the converter refused clears nothing.
    converter->ThoroughCheck(m_host.thoroughCheck());
    converter->KeepFileDate(m_host.keepFileDate());
    converter->LowPriority(m_host.lowPriority());
    converter->ConvertMedia(true);
}

const std::string& ProfileConverter::OutputExtension() const
{
    return m_outputExtension;
}

const std::string& ProfileConverter::OutputFileName() const
{
    return m_outputFileName;
}
