#pragma once

#include "DialectOptions.h"
#include "Translation.h"

#include <string>
#include <vector>

// What the tool writes otherwise than the command line asked, so that the
// file plays right (a sample rate Flash video cannot hold raised to the
// next it can, G.711 in Flash video written as one channel): a line each,
// for the entry's log.
std::vector<std::string> writtenOtherwise(const DialectOptions& options, const OutputPlan& plan);
