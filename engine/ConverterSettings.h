#pragma once

#include <string>

// The settings of one conversion, in the converter's declaration order. An
// empty text or a false flag means the tool option is not given.
struct ConverterSettings {
    std::string VideoSize;
    std::string VideoBitrate;
    std::string VideoFrameRate;
    std::string VideoCodec;
    std::string VideoFourCCTag;
    std::string VideoBitrateTolerance;
    std::string AudioBitrate;
    std::string AudioCodec;
    std::string AudioFourCCTag;
    std::string AudioSamples;
    std::string AudioChannels;
    std::string TargetFormat;
    bool DeInterlace = false;
    bool SameQuality = false;
    std::string VideoAspectRatio;
    std::string ForceFormat;
    std::string SourceFile;
    std::string DestFile;
    std::string RateControlBuffer;
    std::string GroupOfPictureSize;
    std::string VideoQuantiserScale;
    std::string MaxVideoBitrate;
    // The tool decodes the whole result before putting it in place, not only
    // reads it through.
    bool ThoroughCheck = false;
    // The result gets the source's modification time.
    bool KeepFileDate = false;
};
