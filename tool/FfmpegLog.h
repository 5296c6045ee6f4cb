#pragma once

#include <string>
#include <vector>

// What the tool needs from FFmpeg's log (written with "-loglevel level+info",
// so every line carries its level): the source's duration, what FFmpeg found
// in the source, and the errors.
class FfmpegLog {
public:
    // Reads the description of input number `input` (the file of interest
    // where other inputs come first).
    explicit FfmpegLog(int input = 0);
    void addLine(const std::string& line);

    // Seconds of the input; negative while unknown.
    double durationSeconds() const { return m_duration; }
    // Why FFmpeg failed, in its own words without its prefixes: the first
    // fatal message, else the first error (later ones mostly restate it);
    // empty if none.
    const std::string& failureReason() const { return m_firstFatal.empty() ? m_firstError : m_firstFatal; }

    // Whether FFmpeg opened the source and described it.
    bool inputOpened() const { return m_inputOpened; }
    // The format FFmpeg read the source as ("avi", "mov,mp4,m4a,3gp,3g2,mj2").
    const std::string& inputFormat() const { return m_inputFormat; }
    // The source's sound streams, and its picture streams other than
    // pictures attached to the sound (cover art).
    int inputAudioStreams() const { return m_input.audio; }
    int inputVideoStreams() const { return m_input.video; }
    // The first sound stream's rate (Hz) and channel count; 0 where unknown.
    int inputSampleRate() const { return m_input.sampleRate; }
    int inputChannels() const { return m_input.channels; }

    // The same of the first output, as FFmpeg set it up to be written.
    int outputAudioStreams() const { return m_output.audio; }
    int outputVideoStreams() const { return m_output.video; }
    int outputSampleRate() const { return m_output.sampleRate; }
    int outputChannels() const { return m_output.channels; }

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
    struct Error {
        std::string component;
        std::string message;
    };
    // A file's streams as its "Input #0" or "Output #0" description lists them.
    struct Streams {
        int audio = 0;
        int video = 0; // pictures attached to the sound not counted
        int sampleRate = 0;
        int channels = 0;
    };
    void readDescriptions(const std::string& message);

    double m_duration = -1.0;
    std::string m_firstError;
    std::string m_firstFatal;
    std::vector<Error> m_errors;
    std::string m_inputPrefix;  // "Input #0,"
    std::string m_streamPrefix; // "Stream #0:"
    bool m_inputOpened = false;
    std::string m_inputFormat;
    // The block being read: a place, not a pointer, so a copy reads on alike.
    enum class Describing { Nothing, Input, Output };
    Describing m_describing = Describing::Nothing;
    Streams m_input;
    Streams m_output;
};
