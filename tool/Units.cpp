#include "Units.h"

#include "ToolError.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace units {

namespace {

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Digits with at most one decimal point and a digit after it: "360", "29.97", ".5".
bool isPlainNumber(const std::string& text)
{
    bool point = false;
    bool digitAfterPoint = false;
    bool digit = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            digit = true;
            digitAfterPoint = point;
        } else {
            return false;
        }
    }
    return digit && (!point || digitAfterPoint);
}

// A plain number with one of FFmpeg's unit suffixes.
bool isSuffixedNumber(const std::string& text)
{
    if (text.size() < 2)
        return false;
    const char suffix = text.back();
    return (suffix == 'k' || suffix == 'K' || suffix == 'M' || suffix == 'G')
        && isPlainNumber(text.substr(0, text.size() - 1));
}

bool isWholeNumber(const std::string& text, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits)
        return false;
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

[[noreturn]] void invalid(const std::string& option, const std::string& value)
{
    throw ToolError(ExitBadArguments, "invalid value for " + option + ": '" + value + "'");
}

} // namespace

std::string bitrate(const std::string& value, const std::string& option)
{
    if (isSuffixedNumber(value))
        return value;
    if (!isPlainNumber(value))
        invalid(option, value);
    if (std::strtod(value.c_str(), nullptr) < 20000.0)
        return value + "k";
    return value;
}

std::string bufferSize(const std::string& value)
{
    if (isSuffixedNumber(value))
        return value;
    if (!isPlainNumber(value))
        invalid("-bufsize", value);
    const double bits = std::round(std::strtod(value.c_str(), nullptr) * 8.0 * 1024.0);
    // Past what a double holds it reads as infinity: no size at all.
    if (!std::isfinite(bits))
        invalid("-bufsize", value);
    // Written out whole, however long: a cut number would be another size.
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.0f", bits)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.0f", bits);
    return text;
}

std::string frameRate(const std::string& value)
{
    const std::size_t slash = value.find('/');
    if (slash != std::string::npos) {
        const std::string numerator = value.substr(0, slash);
        const std::string denominator = value.substr(slash + 1);
        if (isWholeNumber(numerator, 9) && isWholeNumber(denominator, 9) && std::atol(numerator.c_str()) > 0
            && std::atol(denominator.c_str()) > 0)
            return value;
        invalid("-r", value);
    }
    if (!isPlainNumber(value) || std::strtod(value.c_str(), nullptr) <= 0.0)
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
    const std::size_t x = value.find('x');
    if (x == std::string::npos || !isWholeNumber(value.substr(0, x), 5) || !isWholeNumber(value.substr(x + 1), 5))
        invalid("-s", value);
    FrameSize size{std::atoi(value.substr(0, x).c_str()), std::atoi(value.substr(x + 1).c_str())};
    if (size.width <= 0 || size.height <= 0)
        invalid("-s", value);
    return size;
}

int quantiser(const std::string& value)
{
    if (!isPlainNumber(value))
        invalid("-qscale", value);
    // Held within any scale's reach first: past an int it would wrap round.
    return static_cast<int>(std::lround(std::min(std::strtod(value.c_str(), nullptr), 1000.0)));
}

} // namespace units
