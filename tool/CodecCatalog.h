#pragma once

#include <string>

// The codec names of the old dialect and the encoders of Debian's FFmpeg that
// stand for them.
namespace codecs {

enum class Kind { Video, Audio };

// How an encoder keeps "the source quality" and takes a fixed quantiser.
enum class QualityControl {
    Bitrate,   // only a bitrate: -sameq and -qscale do not apply
    Quantiser, // -q:v 1..31 (the MPEG-4/MPEG-1/2/WMV/H.263/RealVideo family)
    Crf        // -crf (H.264)
};

// The FFmpeg encoder for a dialect codec name; empty for a dialect name with no
// encoder here. Other names are passed on unchanged for FFmpeg to judge.
std::string videoEncoder(const std::string& dialectName);
std::string audioEncoder(const std::string& dialectName);

QualityControl qualityControl(const std::string& videoEncoder);

bool isPcm(const std::string& audioEncoder);

} // namespace codecs
