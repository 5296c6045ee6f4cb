#pragma once

#include <string>
#include <vector>

// What the tool needs from FFmpeg's log (written with "-loglevel level+info"
// or "level+verbose", so every line FFmpeg starts carries its level): the
// source's duration, what FFmpeg found in the source and wrote, and the
// errors. A file's tags reach the log too (its title, any text it carries,
// even over several lines), so only lines of the exact shape FFmpeg gives its
// own are read: a line must start with FFmpeg's prefix, a description line
// sit at its own indentation, and what a description holds once (its
// duration, each stream) counts only when it appears once.
class FfmpegLog {
public:
    // Reads the description of input number `input` (the file of interest
    // where other inputs come first).
    explicit FfmpegLog(int input = 0);
    void addLine(const std::string& line);

    // Seconds of the input as its description states them; negative while
    // unknown, or when the description holds more than one duration.
    double durationSeconds() const { return m_durationLines == 1 ? m_duration : -1.0; }
    // FFmpeg guessed the duration from the first frames' bitrate (an MP3
    // without a VBR header): it says so.
    bool durationEstimated() const { return m_durationEstimated; }
    // Why FFmpeg failed, in its own words without its prefixes: the first
    // fatal message, else the first error (later ones mostly restate it);
    // empty if none.
    const std::string& failureReason() const { return m_firstFatal.empty() ? m_firstError : m_firstFatal; }

    // Whether FFmpeg opened the source and described it.
    bool inputOpened() const { return m_inputOpened; }
    // The format FFmpeg read the source as ("avi", "mov,mp4,m4a,3gp,3g2,mj2").
    const std::string& inputFormat() const { return m_inputFormat; }
    // The source's sound streams, and its picture streams other than
    // pictures attached to the sound (cover art). FFmpeg 4 marks no cover as
    // attached in its description (the Windows tool's FFmpeg 4.1): there the
    // covers count as pictures unless FFmpeg said that a stream choice of
    // pictures other than attached ones ("-map 0:V:0?") found none.
    int inputAudioStreams() const { return m_input.audio; }
    int inputVideoStreams() const { return m_onlyAttachedPictures ? 0 : m_input.video; }
    // The first sound stream's rate (Hz) and channel count; 0 where unknown.
    int inputSampleRate() const { return m_input.sampleRate; }
    int inputChannels() const { return m_input.channels; }
    // The codec of the first picture and of the first sound stream ("h264",
    // "mp3"); empty without one.
    const std::string& inputVideoCodec() const
    {
        static const std::string none;
        return m_onlyAttachedPictures ? none : m_input.videoCodec;
    }
    const std::string& inputAudioCodec() const { return m_input.audioCodec; }
    // The first picture stream's size and frame rate; 0 where unknown.
    int inputWidth() const { return m_onlyAttachedPictures ? 0 : m_input.width; }
    int inputHeight() const { return m_onlyAttachedPictures ? 0 : m_input.height; }
    double inputFrameRate() const { return m_onlyAttachedPictures ? 0.0 : m_input.frameRate; }

    // The same of the first output, as FFmpeg set it up to be written.
    const std::string& outputFormat() const { return m_outputFormat; }
    int outputAudioStreams() const { return m_output.audio; }
    int outputVideoStreams() const { return m_output.video; }
    int outputSampleRate() const { return m_output.sampleRate; }
    int outputChannels() const { return m_output.channels; }
    // Seconds of sound FFmpeg encoded into the output's first sound stream,
    // from its closing account (verbose level); negative when not given.
    double writtenSoundSeconds() const;
    // Pictures it encoded into the output's first picture stream; negative
    // when not given.
    long long writtenPictures() const { return m_pictures; }
    // The share of the source's first sound stream's packets it read but
    // could not decode, 0 to 1; negative when not given.
    double undecodedSoundShare() const;

    struct Error {
        std::string component; // "mp3float" of "[mp3float @ 0x...]"; empty for FFmpeg's own
        std::string message;
    };
    // The error and fatal messages, first ones first (a bounded number).
    const std::vector<Error>& errors() const { return m_errors; }

    // Whether an error or fatal message came from another part than the
    // named one (untagged messages count).
    bool hasErrorNotFrom(const std::string& component) const;

    // Whether an error or fatal message came from the named encoder or
    // format, as FFmpeg tags them ("[libmp3lame @ 0x...]").
    bool hasErrorFrom(const std::string& component) const;
    // Whether an error or fatal message is about the file of that URL, as
    // FFmpeg reports a file it cannot open ("URL: reason").
    bool hasErrorAbout(const std::string& url) const;
    // Whether an error or fatal message names the URL anywhere ("Error
    // writing trailer of URL: ...").
    bool hasErrorMentioning(const std::string& url) const;

private:
    // A file's streams as its "Input #0" or "Output #0" description lists them.
    struct Streams {
        int audio = 0;
        int video = 0; // pictures attached to the sound not counted
        int sampleRate = 0;
        int channels = 0;
        int audioIndex = -1; // the first sound stream's number
        int videoIndex = -1; // the first picture stream's
        std::string videoCodec;
        std::string audioCodec;
        int width = 0;
        int height = 0;
        double frameRate = 0.0;
        std::vector<int> seen; // stream numbers described
    };
    void readDescriptions(const std::string& message);
    void readStream(const std::string& text, Streams& streams);
    void readClosingAccount(const std::string& message);
    void readEmptyStreamChoice(const std::string& message);

    double m_duration = -1.0;
    int m_durationLines = 0;
    bool m_durationEstimated = false;
    bool m_onlyAttachedPictures = false; // FFmpeg found no picture but attached ones
    std::string m_firstError;
    std::string m_firstFatal;
    std::vector<Error> m_errors;
    std::string m_inputPrefix;  // "Input #0,"
    std::string m_streamPrefix; // "Stream #0:"
    std::string m_inputNumber;  // "0"
    bool m_inputOpened = false;
    bool m_outputOpened = false;
    std::string m_inputFormat;
    std::string m_outputFormat;
    // The block being read: a place, not a pointer, so a copy reads on alike.
    enum class Describing { Nothing, Input, Output };
    Describing m_describing = Describing::Nothing;
    std::size_t m_metadataDepth = std::string::npos; // of the "Metadata:" line whose tags are being passed
    std::size_t m_streamDepth = std::string::npos;   // of the input's stream lines: 2 (FFmpeg 5), 4 (FFmpeg 4)
    Streams m_input;
    Streams m_output;
    long long m_soundSamples = -1; // encoded into the output's first sound stream
    long long m_pictures = -1;     // encoded into its first picture stream
    long long m_soundPacketsRead = -1; // of the source's first sound stream
    long long m_soundFramesDecoded = -1;
};
