#pragma once

#include <string>

// Value conversions from the old option dialect to today's FFmpeg. Each throws
// ToolError (bad arguments) for a value it cannot read; `option` names the
// dialect option in that message.
namespace units {

// -b, -ab, -maxrate, -bt: a plain number below 20000 is kbit/s, 20000 or more
// is bit/s already; a value with a k/M/G suffix is passed unchanged.
std::string bitrate(const std::string& value, const std::string& option);

// -bufsize: kByte, returned in bits. A value with a suffix is passed unchanged.
std::string bufferSize(const std::string& value);

// -r: the NTSC rates written as decimals become their exact fractions.
std::string frameRate(const std::string& value);

struct FrameSize {
    int width = 0;
    int height = 0;
};

// -s: WIDTHxHEIGHT, both positive.
FrameSize frameSize(const std::string& value);

// -qscale: a number, rounded to a whole quantiser.
int quantiser(const std::string& value);

} // namespace units
