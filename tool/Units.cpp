#include "Units.h"

#include "ToolError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace units {

namespace {

const std::regex plainNumber(R"([0-9]*\.?[0-9]+)");
const std::regex suffixedNumber(R"([0-9]*\.?[0-9]+[kKMG])");

[[noreturn]] void invalid(const std::string& option, const std::string& value)
{
    throw ToolError(ExitBadArguments, "invalid value for " + option + ": '" + value + "'");
}

} // namespace

std::string bitrate(const std::string& value, const std::string& option)
{
    if (std::regex_match(value, suffixedNumber))
        return value;
    if (!std::regex_match(value, plainNumber))
        invalid(option, value);
    if (std::strtod(value.c_str(), nullptr) < 20000.0)
        return value + "k";
    return value;
}

std::string bufferSize(const std::string& value)
{
    if (std::regex_match(value, suffixedNumber))
        return value;
    if (!std::regex_match(value, plainNumber))
        invalid("-bufsize", value);
    const double bits = std::strtod(value.c_str(), nullptr) * 8.0 * 1024.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::round(bits));
    return text;
}

std::string frameRate(const std::string& value)
{
    static const std::regex fraction(R"([0-9]+/[1-9][0-9]*)");
    if (std::regex_match(value, fraction))
        return value;
    if (!std::regex_match(value, plainNumber) || std::strtod(value.c_str(), nullptr) <= 0.0)
        invalid("-r", value);
    const double rate = std::strtod(value.c_str(), nullptr);
    // Old tools wrote the NTSC rates rounded; the exact ones avoid drift and odd time bases.
    if (std::fabs(rate - 29.97) < 0.005)
        return "30000/1001";
    if (std::fabs(rate - 23.976) < 0.0005 || std::fabs(rate - 23.98) < 0.0005)
        return "24000/1001";
    if (std::fabs(rate - 59.94) < 0.005)
        return "60000/1001";
    return value;
}

FrameSize frameSize(const std::string& value)
{
    static const std::regex pattern(R"(([0-9]{1,5})x([0-9]{1,5}))");
    std::smatch match;
    if (!std::regex_match(value, match, pattern))
        invalid("-s", value);
    FrameSize size{std::atoi(match[1].str().c_str()), std::atoi(match[2].str().c_str())};
    if (size.width <= 0 || size.height <= 0)
        invalid("-s", value);
    return size;
}

int quantiser(const std::string& value)
{
    if (!std::regex_match(value, plainNumber))
        invalid("-qscale", value);
    return static_cast<int>(std::lround(std::strtod(value.c_str(), nullptr)));
}

} // namespace units
