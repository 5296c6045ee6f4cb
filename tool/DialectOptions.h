#pragma once

#include <string>

// The converter's command line after parsing: one member per option. An empty
// text means the option was not given (or was given without a value).
struct DialectOptions {
    std::string source;       // -i
    std::string destination;  // last argument
    bool overwrite = false;   // -y
    bool deinterlace = false; // -deinterlace
    bool sameQuality = false; // -sameq
    bool fullCheck = false;   // -fullcheck: decode the whole result, not only read it through
    bool keepDate = false;    // -keepdate: the result gets the source's modification time

    std::string videoBitrate;     // -b
    std::string frameRate;        // -r
    std::string size;             // -s
    std::string videoCodec;       // -vcodec
    std::string videoTag;         // -vtag
    std::string aspect;           // -aspect
    std::string bitrateTolerance; // -bt
    std::string format;           // -f
    std::string target;           // -target
    std::string bufferSize;       // -bufsize
    std::string gopSize;          // -g
    std::string quantiser;        // -qscale
    std::string maxRate;          // -maxrate
    std::string audioCodec;       // -acodec
    std::string audioTag;         // -atag
    std::string audioBitrate;     // -ab
    std::string sampleRate;       // -ar
    std::string channels;         // -ac
};
