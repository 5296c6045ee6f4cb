#pragma once

#include "ExitCode.h"

#include <string>

// "avcodec.dll -probe SOURCE": what the source holds, read through FFmpeg's
// description of it (the FFmpeg the tool converts with; no ffprobe, which
// the Windows FFmpeg lacks). Writes on standard output, each when known:
//   size: BYTES
//   duration: SECONDS
//   video: CODEC WIDTHxHEIGHT FPS
//   audio: CODEC RATE CHANNELS
// or "error: REASON" when the source cannot be read as sound or video.
extern const char* const kProbeOption;

ExitCode runProbe(const std::string& source);
