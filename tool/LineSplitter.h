#pragma once

#include <functional>
#include <string>

// Cuts a byte stream into lines ("\n" or "\r" ends one) and hands each over.
class LineSplitter {
public:
    explicit LineSplitter(std::function<void(const std::string&)> onLine)
        : m_onLine(std::move(onLine)) {}

    void feed(const char* data, std::size_t size);
    // Hands over a last line that had no end.
    void finish();

private:
    std::function<void(const std::string&)> m_onLine;
    std::string m_pending;
};
