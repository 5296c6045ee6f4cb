#pragma once

#include "Translation.h"

#include <string>
#include <vector>

// Which source streams go into the file: the first picture that is not one
// attached to the sound (cover art) and the first sound, each only where the
// file holds it and the source has it. A sound file with a cover thus
// converts like one without. Empty where the tool does not know the format:
// FFmpeg then chooses by what the format takes.
std::vector<std::string> streamChoice(const OutputPlan& plan);
