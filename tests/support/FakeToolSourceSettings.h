#pragma once

// The ".fake" file beside a source, read by both fake tools: lines NAME=value
// that set the fake tool's variables for that run alone ("\n" in a value is a
// line end).
#include <string>
#include <utility>
#include <vector>

inline std::vector<std::pair<std::string, std::string>> fakeToolSourceSettings(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> settings;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string value = line.substr(equals + 1);
        for (std::size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1))
            value.replace(at, 2, "\n");
        settings.emplace_back(line.substr(0, equals), std::move(value));
    }
    return settings;
}
