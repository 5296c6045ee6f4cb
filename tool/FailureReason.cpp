/*
 * Picks one line of explanation for a failed run by testing causes in a fixed order, where the
 * first match wins. Facts about the process and the disk come first, then the source, the output
 * file, and last the encoder or format that FFmpeg's log tags. Moving a test changes the answer
 * whenever several causes hold at once.
 */
#include "FailureReason.h"

std::string failureReason(const FailedRun& run)
{
    const FfmpegLog& log = run.log;
    const OutputPlan& plan = run.plan;
    if (run.killed)
        return "ffmpeg ended unexpectedly";
    if (run.diskFull)
        return "the disk is full";
    if (run.writeFailed)
        return "the output file could not be written to its end";
    if (!log.inputOpened() && log.hasErrorAbout(run.sourceUrl))
        return "the source is not a sound or video file, or it is damaged";
    // The stream counts mean something only once the input was described; before that they are
    // zero and would read as missing sound and video.
    if (log.inputOpened() && plan.containerKnown) {
        const bool noAudio = log.inputAudioStreams() == 0;
        const bool noVideo = log.inputVideoStreams() == 0;
        if (plan.audio && !plan.video && noAudio)
            return "the source has no sound";
        if (plan.video && !plan.audio && noVideo)
            return "the source has no video";
        if (noAudio && noVideo)
            return "the source has no sound or video";
    }
    if (log.hasErrorAbout(run.outputUrl))
        return "the chosen extension cannot be used";
    // FFmpeg tags a message with the encoder's or the format's name; some
    // formats share the name of an encoder ("flv", "mp2", "mpeg1video").
    const bool fromFormat = log.hasErrorFrom(plan.muxer);
    // Must precede the encoder tests: with "flv" as both muxer and video encoder, the tag cannot
    // tell which failed, and the next test would blame the codec alone.
    if (fromFormat && (plan.muxer == plan.videoEncoder || plan.muxer == plan.audioEncoder))
        return "the codec or the file type cannot be used with these settings";
    if (log.hasErrorFrom(plan.videoEncoder))
        return "the video codec cannot be used with these settings";
    if (log.hasErrorFrom(plan.audioEncoder))
        return "the audio codec cannot be used with these settings";
    if (fromFormat)
        return "the file type cannot take these codecs or settings";
    if (run.outputStarted)
        return "the conversion failed partway through the file";
    return "the chosen codec or extension cannot be used";
}
