#pragma once

#include "Translation.h"

#include <string>
#include <vector>

// Sample rates an output can take where FFmpeg does not know the limit itself
// and would fail or write a file that plays at the wrong speed. Encoders that
// name their rates to FFmpeg (MP3, AAC, AC-3, MP2...) need no entry: FFmpeg
// already converts to the nearest of them.

// The rates for an audio encoder in a format (FFmpeg names); empty when any
// rate will do.
std::vector<int> sampleRatesFor(const std::string& audioEncoder, const std::string& muxer);

// The rate to ask FFmpeg for when the command line names one (-ar): a rate
// the format writes but reads back as another (PCM at 8000 Hz in Flash video
// plays at 5512 Hz) becomes the lowest rate at or above it that reads back as
// written (or the highest such rate). Other
// rates are passed on as they are, for FFmpeg to take or refuse.
std::string fittedSampleRate(const std::string& asked, const std::string& audioEncoder, const std::string& muxer);

// Options that bring the source's sound to the nearest rate the output takes
// when the command line names no rate; empty when nothing needs it.
std::vector<std::string> sampleRateOptions(const OutputPlan& plan);
