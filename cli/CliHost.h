#pragma once

#include "profiles/ProfileHost.h"

#include <QString>

struct CliRequest;

// The settings a command line's batch converts with, where the window's come
// from its controls. Each entry runs in a conversion slot, which names the
// entry and owns the converter.
class CliHost : public ProfileHost {
public:
    explicit CliHost(const CliRequest& request);

    AVC* converter() override { return nullptr; }
    std::string selectedFileName() const override { return {}; }
    std::string selectedDirectory() const override { return {}; }
    std::string outputFolder() const override { return m_outputFolder; }
    CustomValues customValues() const override { return m_custom; }
    bool thoroughCheck() const override { return m_thoroughCheck; }
    bool keepFileDate() const override { return m_keepFileDate; }
    bool lowPriority() const override { return m_lowPriority; }
    // The profile table's message: on standard error.
    void showExclamation(const std::string& text, const std::string& caption) override;

private:
    std::string m_outputFolder;
    CustomValues m_custom;
    bool m_thoroughCheck;
    bool m_keepFileDate;
    bool m_lowPriority;
};
