#pragma once

#include "profiles/ProfileHost.h"

#include <string>
#include <utility>
#include <vector>

// The window side of the profile table, filled by the test.
class FakeProfileHost : public ProfileHost {
public:
    AVC* avc = nullptr;
    std::string fileName = "clip.avi";
    std::string directory = "/home/user/My Videos";
    std::string folder = "/home/user/Converted";
    CustomValues custom;
    // Every message shown: text and caption.
    std::vector<std::pair<std::string, std::string>> messages;

    AVC* converter() override { return avc; }
    std::string selectedFileName() const override { return fileName; }
    std::string selectedDirectory() const override { return directory; }
    std::string outputFolder() const override { return folder; }
    CustomValues customValues() const override { return custom; }
    bool thorough = false;
    bool thoroughCheck() const override { return thorough; }
    bool keepDate = false;
    bool keepFileDate() const override { return keepDate; }
    void showExclamation(const std::string& text, const std::string& caption) override
    {
        messages.emplace_back(text, caption);
    }

    // When set, the output's name instead of the source's name and extension.
    std::string outputName;
    // Every output name asked for: folder, source name, extension.
    std::vector<std::vector<std::string>> namesAsked;
    std::string outputFileName(const std::string& folderText, const std::string& sourceName,
                               const std::string& extension) override
    {
        namesAsked.push_back({folderText, sourceName, extension});
        return outputName.empty() ? ProfileHost::outputFileName(folderText, sourceName, extension) : outputName;
    }
};
