#pragma once

#include <QString>

#include <string>

// A path or text the test made with the standard library, for Qt.
inline QString q(const std::string& text)
{
    return QString::fromStdString(text);
}
