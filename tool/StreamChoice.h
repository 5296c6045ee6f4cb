#pragma once

#include "Translation.h"

#include <string>
#include <vector>

// What of the source goes into the file. Its streams: the first picture that
// is not one attached to the sound (cover art) and the first sound, each only
// where the file holds it and the source has it; the cover pictures where the
// format keeps them as such (MP3), after the sound, copied as they are. A
// sound file with a cover thus converts elsewhere like one without. Without a
// known format FFmpeg chooses the streams by what the format takes. And its
// tags, the creation time among them, wherever the format holds them.
std::vector<std::string> streamChoice(const OutputPlan& plan);
