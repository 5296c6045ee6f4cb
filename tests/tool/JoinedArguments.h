#pragma once
// Arguments joined with single spaces, for comparing an argument list with
// the line a test expects.
#include <string>
#include <vector>

inline std::string joined(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& a : args)
        text += (text.empty() ? "" : " ") + a;
    return text;
}
