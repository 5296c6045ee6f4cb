#pragma once

#include <map>
#include <set>
#include <string>

// The output containers the converter's extensions and -f values name, and what
// each can hold so that FFmpeg reads the file back as written.
namespace containers {

enum class Streams { AudioAndVideo, AudioOnly, VideoOnly };

struct Container {
    std::string muxer;        // value for -f
    Streams streams = Streams::AudioAndVideo;
    std::string videoDefault; // encoder when -vcodec is not given
    std::string audioDefault; // encoder when -acodec is not given
    // Encoders (of those the dialect can name) that give a readable stream.
    std::set<std::string> video;
    std::set<std::string> audio;
    // Encoders the container cannot hold, replaced by one it can.
    std::map<std::string, std::string> videoSubstitutes;
    std::map<std::string, std::string> audioSubstitutes;
    // Holds only its own codecs: any other choice is replaced by the default.
    bool fixedCodecs = false;
    // A target preset that sets format, codecs, size and rates (DV).
    bool dvTarget = false;
    // Keeps a picture attached to the sound (an MP3's cover, ID3 APIC) as
    // one. FFmpeg writes none into MOV or 3GP; MP4 holds one, but the
    // picture's options (-c:v, -vf...) would apply to the cover too, and
    // which stream is which is known only once FFmpeg has read the source.
    bool holdsCover = false;
};

// The container for a destination extension (lower case, with the dot);
// nullptr when the extension is not one the tool knows.
const Container* forExtension(const std::string& extension);

// The container for a -f value; nullptr when the tool does not know the muxer.
const Container* forMuxer(const std::string& muxer);

// Extensions of files FFmpeg cannot write (playlists, MIDI, skins, CD tracks).
bool hasNoMuxer(const std::string& extension);

// Whether the encoder is one of those the tables above were measured with:
// only for those can a container's lists say no.
bool isMeasuredVideoEncoder(const std::string& encoder);
bool isMeasuredAudioEncoder(const std::string& encoder);

} // namespace containers
