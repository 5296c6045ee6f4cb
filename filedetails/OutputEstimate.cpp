#include "OutputEstimate.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Measured by bench/filedetails (estimate_bench) over the built-in profiles
// on generated clips: what the containers add to the streams' own bits, and
// the bits per pixel a picture takes at the quantiser 2 of "-sameq" (the
// MPEG-4 family: 0.55 on a plain test picture, 1.5 on a detailed one) and at
// H.264's constant quality 18 (0.14 and 0.53); between the two, so that
// either is off by about half at most.
constexpr double kContainerShare = 1.03;
constexpr double kQuantiserBitsPerPixel = 0.9;
constexpr double kH264BitsPerPixel = 0.27;
// Encoders' own bitrates where a profile names none (bits per second):
// FFmpeg's 200 kbit/s for pictures, 128 kbit/s for most sound encoders,
// MP2's 384 (stereo) and AC-3's 192 (stereo), half that in mono.
constexpr double kDefaultVideoBitrate = 200000;
constexpr double kDefaultAudioBitrate = 128000;
// A DV file: its pictures and sound take 3.6 MB a second.
constexpr double kDvBytesPerSecond = 3600000;

using P = ProfileProperty;

const QStringList kSoundOnly = {".mp3", ".mp2", ".mpa", ".wav", ".wma", ".ra", ".aif", ".aiff", ".aifc", ".au", ".snd"};
const QStringList kPictureOnly = {".m1v", ".ivf"};
const QStringList kPcmFiles = {".wav", ".aif", ".aiff", ".aifc", ".au", ".snd"};
// The encoders the quantiser drives ("-q:v"), as the tool's translation has them.
const QStringList kQuantiserFamily = {"mpeg4", "xvid", "libxvid", "msmpeg4", "msmpeg4v2", "msmpeg4v3", "mpeg1video",
                                      "mpegvideo", "mpeg2video", "wmv1", "wmv2", "h261", "h263", "h263p", "flv",
                                      "rv10", "rv20", "mjpeg"};

// The video codec the tool picks for the container where none is named.
QString containerVideoCodec(const QString& extension)
{
    static const std::map<QString, QString> codecs = {
        {".avi", "mpeg4"}, {".mpg", "mpeg1video"}, {".mpeg", "mpeg1video"}, {".wmv", "msmpeg4"}, {".asf", "msmpeg4"},
        {".mov", "h264"},  {".mp4", "h264"},       {".3gp", "h263"},        {".3g2", "h263"},    {".flv", "flv"},
        {".swf", "flv"},   {".rm", "rv10"},        {".ogg", "theora"},      {".ivf", "vp8"}};
    const auto found = codecs.find(extension);
    return found == codecs.end() ? QString() : found->second;
}

// A dialect bitrate: below 20000 kbit/s, else bit/s; a k/M suffix as written.
double bitsPerSecond(const std::string& value)
{
    QString text = QString::fromStdString(value).trimmed();
    double factor = 1;
    if (text.endsWith(QLatin1Char('k'), Qt::CaseInsensitive))
        factor = 1000;
    else if (text.endsWith(QLatin1Char('M')))
        factor = 1000000;
    if (factor > 1)
        text.chop(1);
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || number <= 0)
        return 0;
    if (factor > 1)
        return number * factor;
    return number < 20000 ? number * 1000 : number;
}

// The sound's bitrate where the profile names none: the encoder's own.
double defaultAudioBitrate(const QString& codec, const QString& extension, int channels)
{
    static const QStringList mpeg = {".mpg", ".mpeg", ".mpe", ".mpv2", ".mp2", ".mpa"};
    static const QStringList real = {".rm", ".ra"};
    const bool stereo = channels != 1;
    if (codec == QLatin1String("mp2") || (codec.isEmpty() && mpeg.contains(extension)))
        return stereo ? 384000 : 192000;
    if (codec == QLatin1String("ac3") || (codec.isEmpty() && real.contains(extension)))
        return stereo ? 192000 : 96000;
    return kDefaultAudioBitrate;
}

double frameRateOf(const std::string& value)
{
    const QString text = QString::fromStdString(value).trimmed();
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash > 0) {
        const double below = text.mid(slash + 1).toDouble();
        return below > 0 ? text.left(slash).toDouble() / below : 0;
    }
    return text.toDouble();
}

} // namespace

OutputEstimate estimateOutput(const MediaDetails& source, const std::string& extensionText,
                              const std::vector<ProfileAssignment>& settings)
{
    OutputEstimate estimate;
    if (!source.readable || source.seconds <= 0)
        return estimate;
    const QString extension = QString::fromStdString(extensionText).toLower();
    std::map<P, std::string> set;
    for (const ProfileAssignment& assignment : settings)
        set[assignment.property] = assignment.value;
    const auto has = [&](P property) { return set.count(property) > 0; };
    const double seconds = source.seconds;
    estimate.known = true;

    if (extension == QLatin1String(".dv")) {
        estimate.bytes = quint64(kDvBytesPerSecond * seconds);
        return estimate;
    }

    double bits = 0;
    const bool video = source.hasVideo() && !kSoundOnly.contains(extension);
    const bool audio = source.hasAudio() && !kPictureOnly.contains(extension);
    if (video) {
        QString codec = has(P::VideoCodec) ? QString::fromStdString(set[P::VideoCodec]).toLower()
                                           : containerVideoCodec(extension);
        const bool quantiser = kQuantiserFamily.contains(codec);
        const bool h264 = codec == QLatin1String("h264") || codec == QLatin1String("libx264");
        const double bitrate = has(P::VideoBitrate) ? bitsPerSecond(set[P::VideoBitrate]) : 0;
        const bool quantiserScale = has(P::VideoQuantiserScale) && (quantiser || (h264 && bitrate <= 0));
        const bool quality = (has(P::SameQuality) && (quantiser || h264)) || quantiserScale || (h264 && bitrate <= 0);
        if (quality) {
            estimate.fromQuality = true;
            int width = source.width;
            int height = source.height;
            if (has(P::VideoSize)) {
                const QStringList size = QString::fromStdString(set[P::VideoSize]).split(QLatin1Char('x'));
                if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
                    width = size[0].toInt();
                    height = size[1].toInt();
                }
            }
            double rate = has(P::VideoFrameRate) ? frameRateOf(set[P::VideoFrameRate]) : source.frameRate;
            if (rate <= 0)
                rate = 25;
            double bitsPerPixel = h264 ? kH264BitsPerPixel : kQuantiserBitsPerPixel;
            // A coarser quantiser than "-sameq"'s 2 takes fewer bits, about
            // in proportion; H.264's scale is a constant quality of its own.
            if (quantiserScale) {
                const double scale = QString::fromStdString(set[P::VideoQuantiserScale]).toDouble();
                if (quantiser && scale > 0)
                    bitsPerPixel = kQuantiserBitsPerPixel * 2.0 / std::clamp(scale, 1.0, 31.0);
                else if (h264 && scale > 0)
                    bitsPerPixel = kH264BitsPerPixel * std::pow(2.0, (18.0 - std::clamp(scale, 0.0, 51.0)) / 6.0);
            }
            bits += bitsPerPixel * double(width) * double(height) * rate * seconds;
        } else {
            bits += (bitrate > 0 ? bitrate : kDefaultVideoBitrate) * seconds;
        }
    }
    if (audio) {
        const QString codec = QString::fromStdString(has(P::AudioCodec) ? set[P::AudioCodec] : std::string()).toLower();
        const bool pcm = codec.startsWith(QLatin1String("pcm_")) || (codec.isEmpty() && kPcmFiles.contains(extension));
        if (pcm) {
            const int rate = has(P::AudioSamples) ? QString::fromStdString(set[P::AudioSamples]).toInt() : source.sampleRate;
            const int channels = has(P::AudioChannels) ? QString::fromStdString(set[P::AudioChannels]).toInt()
                                                       : source.channels;
            const int bitsPerSample = codec.contains(QLatin1String("u8")) || codec.contains(QLatin1String("law")) ? 8 : 16;
            bits += double(std::max(rate, 0)) * std::max(channels, 1) * bitsPerSample * seconds;
        } else {
            const double bitrate = has(P::AudioBitrate) ? bitsPerSecond(set[P::AudioBitrate]) : 0;
            const int channels = has(P::AudioChannels) ? QString::fromStdString(set[P::AudioChannels]).toInt()
                                                       : source.channels;
            bits += (bitrate > 0 ? bitrate : defaultAudioBitrate(codec, extension, channels)) * seconds;
        }
    }
    estimate.bytes = quint64(bits / 8.0 * kContainerShare);
    return estimate;
}

OutputEstimate estimateOutput(const MediaDetails& source, const ProfileEntry& profile, const CustomProfile& custom)
{
    if (profile.custom)
        return estimateOutput(source, custom.extension, custom.settings);
    return estimateOutput(source, profile.extension, profile.settings);
}
