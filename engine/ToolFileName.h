#pragma once

// The conversion tool's file name in the program folder (an executable despite
// its extension).
inline constexpr const char* kToolFileName = "avcodec.dll";
