#include "SourceFindings.h"

#include "OutputCheck.h"

#include <algorithm>

namespace {

// FFmpeg names a codec's messages after it, with the decoder's own suffix at
// times (mp3float for mp3); a stream with no codec named owns none.
bool ofCodec(const std::string& component, const std::string& codec)
{
    return !codec.empty() && component.compare(0, codec.size(), codec) == 0;
}

// An error of reading the source, not of writing the output: the output's
// format and encoders speak of their own work (an encoder that is also the
// source's decoder, as AAC to AAC, counts as the source's: after a run that
// ended well, its errors are the decoder's).
bool fromTheSource(const FfmpegLog::Error& error, const OutputPlan& plan, const FfmpegLog& log)
{
    const std::string& part = error.component;
    if (part == "null" || (!part.empty() && (part == plan.muxer || part == log.outputFormat())))
        return false;
    const bool decoder = ofCodec(part, log.inputVideoCodec()) || ofCodec(part, log.inputAudioCodec());
    return decoder || (part != plan.videoEncoder && part != plan.audioEncoder) || part.empty();
}

} // namespace

SourceFindings sourceFindings(const OutputPlan& plan, const FfmpegLog& log, const ConversionAccount& account)
{
    SourceFindings findings;
    const double end = static_cast<double>(account.endMicroseconds) / 1e6;

    // Broken pictures show, and an error of the reader or the format means
    // data went missing. A sound decoder skips what it cannot read: one or
    // two frames at each join of MP3s joined together (the second one's
    // tags), which no one hears; more than 1 % of the packets is damage.
    const double undecoded = log.undecodedSoundShare();
    const bool soundDamaged = undecoded < 0.0 || undecoded > 0.01;
    const FfmpegLog::Error* first = nullptr;
    long long firstAt = -1;
    bool pictures = false, sound = false;
    const std::vector<FfmpegLog::Error>& errors = log.errors();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (!fromTheSource(errors[i], plan, log))
            continue;
        const bool ofPictures = ofCodec(errors[i].component, log.inputVideoCodec());
        const bool ofSound = !ofPictures && (ofCodec(errors[i].component, log.inputAudioCodec()) || errors[i].component.empty());
        if (ofSound && !soundDamaged)
            continue;
        if (!first) {
            first = &errors[i];
            firstAt = i < account.errorMicroseconds.size() ? account.errorMicroseconds[i] : -1;
        }
        pictures = pictures || ofPictures;
        sound = sound || (ofSound && !errors[i].component.empty());
    }
    if (first)
        findings.detail = "ffmpeg found in the source: " + first->message;

    // A stated length is trusted only where the file states it (FFmpeg says
    // when it guesses), and the shortfall is the file's only where the
    // conversion took every stream: a sound shorter than the picture ends
    // a sound file early.
    const double stated = log.durationSeconds();
    const bool everyStream = log.inputVideoStreams() <= std::min(log.outputVideoStreams(), 1)
        && log.inputAudioStreams() <= std::min(log.outputAudioStreams(), 1);
    if (stated > 0.0 && !log.durationEstimated() && everyStream && account.endMicroseconds > 0
        && stated - end > durationTolerance(stated)) {
        findings.reason = "the source ends at " + formatDuration(end, stated < 60.0) + " of "
            + formatDuration(stated, stated < 60.0) + ": it may be cut off";
        if (findings.detail.empty())
            findings.detail = "ffmpeg read the source up to " + formatDuration(end, true) + " of the "
                + formatDuration(stated, true) + " it states";
        return findings;
    }
    if (!first)
        return findings;
    const double at = static_cast<double>(firstAt >= 0 ? firstAt : account.endMicroseconds) / 1e6;
    findings.reason = "the source is damaged at " + formatDuration(at, false) + ": "
        + (pictures ? "some pictures may be broken"
                    : sound ? "some of its sound may be broken" : "parts of it may be missing");
    return findings;
}
