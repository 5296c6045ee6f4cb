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

struct Encoder {
    std::string name;          // FFmpeg encoder, empty when there is none
    bool known = false; // the name is one of the dialect's codec names
};

// The encoder for a dialect codec name. A dialect name with no encoder here
// gives known = true and an empty name; a name the dialect does not have is
// passed on unchanged (known = false) for FFmpeg to judge.
Encoder videoEncoder(const std::string& dialectName);
Encoder audioEncoder(const std::string& dialectName);

QualityControl qualityControl(const std::string& videoEncoder);

bool isPcm(const std::string& audioEncoder);

} // namespace codecs
