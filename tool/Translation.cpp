/*
 * Turns the parsed dialect options into FFmpeg output arguments, together with a plan of what was
 * decided. planOutput() settles the container first, because that decides which encoders are
 * allowed, which streams are left out and whether a DV target takes over. Video options are
 * appended next, then audio, then the switches that drop subtitles and data, and the format comes
 * last. The helpers append to one shared argument list and return the encoder they chose. Where
 * the container is null its rules cannot be checked, and the choices go through without them.
 */
#include "Translation.h"

#include "CodecCatalog.h"
#include "ContainerCatalog.h"
#include "SampleRates.h"
#include "ToolError.h"
#include "Units.h"

#include <algorithm>
#include <cctype>

namespace {

using containers::Container;
using containers::Streams;

// Constant quality that keeps the source's look: quantiser 2 is the finest
// step that still saves space for the MPEG-4 family; CRF 18 is visually
// lossless for x264.
const char* const sameQualityQuantiser = "2";
const char* const sameQualityCrf = "18";

// Compares text, not numbers, so an empty size does not match: H.263 without a stated size is
// treated as an unsuitable size.
bool isH263Size(const std::string& size)
{
    static const char* const sizes[] = {"128x96", "176x144", "352x288", "704x576", "1408x1152"};
    return std::find(std::begin(sizes), std::end(sizes), size) != std::end(sizes);
}

// The container as the user named it.
std::string containerLabel(const DialectOptions& o)
{
    if (!o.format.empty())
        return "the " + o.format + " format";
    return "a " + extensionOf(o.destination) + " file";
}

// A named format wins over the file extension. The extension is refused before the target is
// looked at, so a preset does not rescue a file type that cannot be written.
const Container* chooseContainer(const DialectOptions& o)
{
    if (!o.format.empty())
        return containers::forMuxer(o.format);
    const std::string extension = extensionOf(o.destination);
    if (containers::hasNoMuxer(extension))
        throw ToolError(ExitBadArguments, "no container format can write " + extension + " files");
    if (!o.target.empty())
        return nullptr; // the target preset picks the format itself
    return containers::forExtension(extension);
}

// Takes the encoder asked for, or the container's default, and fits it to the container. An empty
// result leaves the choice to FFmpeg.
std::string chooseVideoEncoder(const DialectOptions& o, const Container* container)
{
    std::string encoder;
    if (!o.videoCodec.empty()) {
        encoder = codecs::videoEncoder(o.videoCodec);
        if (encoder.empty())
            throw ToolError(ExitBadArguments, "no encoder for video codec " + o.videoCodec);
    } else if (container) {
        encoder = container->videoDefault;
    }
    // With no container there are no rules to apply, and with no encoder there is nothing to apply
    // them to.
    if (!container || encoder.empty())
        return encoder;

    // H.263 knows five frame sizes; H.263+ (or MPEG-4 where that cannot go) takes any.
    if (encoder == "h263" && !isH263Size(o.size) && !container->videoSubstitutes.count("h263"))
        encoder = container->video.count("h263p") ? "h263p" : "mpeg4";

    // Looked up after the H.263 step, so that an encoder chosen there can be substituted as well.
    if (auto s = container->videoSubstitutes.find(encoder); s != container->videoSubstitutes.end())
        encoder = s->second;
    // An encoder that was not measured is let through, as there is no finding on which to refuse
    // it.
    if (container->video.count(encoder) || !containers::isMeasuredVideoEncoder(encoder))
        return encoder;
    // A container with fixed codecs overrides the request quietly instead of failing.
    if (container->fixedCodecs)
        return container->videoDefault;
    throw ToolError(ExitBadArguments, o.videoCodec + " video cannot go into " + containerLabel(o));
}

// Works as chooseVideoEncoder() does, without the frame size step: the request or the default,
// then the substitute, then the check against the container's list.
std::string chooseAudioEncoder(const DialectOptions& o, const Container* container)
{
    std::string encoder;
    if (!o.audioCodec.empty()) {
        encoder = codecs::audioEncoder(o.audioCodec);
        if (encoder.empty())
            throw ToolError(ExitBadArguments, "no encoder for audio codec " + o.audioCodec);
    } else if (container) {
        encoder = container->audioDefault;
    }
    if (!container || encoder.empty())
        return encoder;

    if (auto s = container->audioSubstitutes.find(encoder); s != container->audioSubstitutes.end())
        encoder = s->second;
    if (container->audio.count(encoder) || !containers::isMeasuredAudioEncoder(encoder))
        return encoder;
    if (container->fixedCodecs)
        return container->audioDefault;
    throw ToolError(ExitBadArguments, o.audioCodec + " audio cannot go into " + containerLabel(o));
}

void add(std::vector<std::string>& args, const char* option, const std::string& value)
{
    args.push_back(option);
    args.push_back(value);
}

// Appends the picture options and returns the encoder for the plan. The result is empty for a DV
// target, which sets codec, size, rate and bit rate itself, so those options are skipped below.
std::string addVideo(std::vector<std::string>& args, const DialectOptions& o, const Container* container)
{
    const bool dv = container && container->dvTarget;
    const std::string encoder = dv ? std::string() : chooseVideoEncoder(o, container);
    if (!encoder.empty())
        add(args, "-c:v", encoder);
    if (encoder == "libx264")
        add(args, "-pix_fmt", "yuv420p"); // the only H.264 layout players decode

    // Deinterlace first, only frames marked interlaced; then scale to exactly
    // the size asked, with square pixels.
    std::string filters;
    if (o.deinterlace)
        filters = "yadif=deint=interlaced";
    if (!o.size.empty() && !dv) {
        const units::FrameSize size = units::frameSize(o.size);
        if (!filters.empty())
            filters += ',';
        filters += "scale=" + std::to_string(size.width) + ":" + std::to_string(size.height) + ",setsar=1";
    }
    if (!filters.empty())
        add(args, "-vf", filters);

    if (!o.frameRate.empty() && !dv)
        add(args, "-r", units::frameRate(o.frameRate));

    // One way of rate control is picked. A quantiser is considered before "same quality", and an
    // encoder with neither kind of scale falls through to the bit rate.
    if (!dv) {
        const codecs::QualityControl control = codecs::qualityControl(encoder);
        // Cleared once a quality option has been written, so that -b:v does not compete with it.
        bool bitrateUsed = true;
        if (!o.quantiser.empty() && control == codecs::QualityControl::Quantiser) {
            // Held to 1 to 31: a request of 0 becomes 1 and one of 45 becomes 31.
            add(args, "-q:v", std::to_string(std::clamp(units::quantiser(o.quantiser), 1, 31)));
            bitrateUsed = false;
        } else if (!o.quantiser.empty() && control == codecs::QualityControl::Crf) {
            const int quantiser = units::quantiser(o.quantiser);
            // For a CRF encoder a stated bit rate wins over the quantiser, which is then read for
            // validity but not written.
            if (o.videoBitrate.empty()) {
                add(args, "-crf", std::to_string(std::clamp(quantiser, 0, 51)));
                bitrateUsed = false;
            }
        } else if (o.sameQuality && control == codecs::QualityControl::Quantiser) {
            add(args, "-q:v", sameQualityQuantiser);
            bitrateUsed = false;
        } else if (o.sameQuality && control == codecs::QualityControl::Crf) {
            add(args, "-crf", sameQualityCrf);
            bitrateUsed = false;
        }
        // The second argument names the dialect option in an error message. A value of "800"
        // leaves here as "800k".
        if (bitrateUsed && !o.videoBitrate.empty())
            add(args, "-b:v", units::bitrate(o.videoBitrate, "-b"));
        // The rate limits are written whichever way of rate control was picked above.
        if (!o.maxRate.empty())
            add(args, "-maxrate", units::bitrate(o.maxRate, "-maxrate"));
        if (!o.bufferSize.empty())
            add(args, "-bufsize", units::bufferSize(o.bufferSize));
        if (!o.bitrateTolerance.empty())
            add(args, "-bt", units::bitrate(o.bitrateTolerance, "-bt"));
    }
    if (!o.gopSize.empty())
        add(args, "-g", o.gopSize);
    if (!o.aspect.empty())
        add(args, "-aspect", o.aspect);
    if (!o.videoTag.empty())
        add(args, "-tag:v", o.videoTag);
    return encoder;
}

std::string addAudio(std::vector<std::string>& args, const DialectOptions& o, const Container* container)
{
    if (container && container->dvTarget)
        return std::string(); // the DV target fixes PCM, 48 kHz, stereo
    const std::string encoder = chooseAudioEncoder(o, container);
    if (!encoder.empty())
        add(args, "-c:a", encoder);
    if (!o.audioTag.empty())
        add(args, "-tag:a", o.audioTag);
    // The bit rate of PCM follows from its sample rate, sample size and channels, so a requested
    // one has no use.
    if (!o.audioBitrate.empty() && !codecs::isPcm(encoder))
        add(args, "-b:a", units::bitrate(o.audioBitrate, "-ab"));
    // The rate may differ from the one asked for, as it is fitted to the encoder and the muxer.
    // Without a container the muxer is passed as an empty string.
    if (!o.sampleRate.empty())
        add(args, "-ar", fittedSampleRate(o.sampleRate, encoder, container ? container->muxer : std::string()));
    // Flash video reads G.711 back as one channel, whatever was written.
    const bool flashG711 = container && container->muxer == "flv" && (encoder == "pcm_alaw" || encoder == "pcm_mulaw");
    if (flashG711)
        add(args, "-ac", "1");
    else if (!o.channels.empty())
        add(args, "-ac", o.channels);
    return encoder;
}

// Picks the preset from the converted rate: "25" gives pal-dv, while "29.97" is first turned into
// "30000/1001" and gives ntsc-dv.
std::string dvTargetFor(const DialectOptions& o)
{
    if (o.frameRate.empty())
        return "dv"; // FFmpeg picks PAL or NTSC from the source
    const std::string rate = units::frameRate(o.frameRate);
    return rate == "25" || rate == "50" ? "pal-dv" : "ntsc-dv";
}

} // namespace

std::string extensionOf(const std::string& path)
{
    // The folders are cut off first, so that a dot in one of them does not count: "/a.b/clip" has
    // no extension.
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return std::string();
    std::string extension = name.substr(dot);
    // tolower() is undefined for negative values, which bytes beyond ASCII can be as plain char;
    // hence the unsigned parameter.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The container must be chosen before anything else, since each later step reads it. The options
// are built directly in the plan through a reference.
OutputPlan planOutput(const DialectOptions& o)
{
    const Container* container = chooseContainer(o);
    OutputPlan plan;
    std::vector<std::string>& args = plan.options;
    plan.containerKnown = container != nullptr;
    // A DV container counts as fixing the rate even when no rate was asked for, because its preset
    // sets one.
    plan.sampleRateFixed = !o.sampleRate.empty() || !o.target.empty() || (container && container->dvTarget);

    if (!o.target.empty())
        add(args, "-target", o.target);
    else if (container && container->dvTarget)
        add(args, "-target", dvTargetFor(o));

    plan.cover = container && container->holdsCover;
    if (container && container->streams == Streams::AudioOnly) {
        // The stream choice leaves the picture out; "-vn" would take the cover too.
        if (!plan.cover)
            args.push_back("-vn");
        // addVideo() is skipped altogether, so picture options on the command line have no effect
        // for a sound-only container.
        plan.video = false;
    } else {
        plan.videoEncoder = addVideo(args, o, container);
    }

    if (container && container->streams == Streams::VideoOnly) {
        args.push_back("-an");
        plan.audio = false;
    } else {
        plan.audioEncoder = addAudio(args, o, container);
    }

    // Subtitles and data streams would make many of these containers fail.
    args.push_back("-sn");
    args.push_back("-dn");

    // The user's own format name is passed on as written. For a DV container no -f is added,
    // because -target already sets the format.
    if (!o.format.empty())
        add(args, "-f", o.format);
    else if (container && !container->dvTarget)
        add(args, "-f", container->muxer);
    // Filled for a DV container too, although no -f was written for it.
    plan.muxer = !o.format.empty() ? o.format : container ? container->muxer : std::string();
    return plan;
}

std::vector<std::string> translateOutputOptions(const DialectOptions& o)
{
    return planOutput(o).options;
}
