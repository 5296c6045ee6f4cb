/*
 * Turns the old dialect's codec names into FFmpeg encoder names and sorts those encoders by how
 * they take a quality setting. The video and audio lookups share one helper, each with its own
 * pair of constant tables, and an empty result means no encoder stands for the name. The quality
 * and PCM tests work on encoder names, so a dialect name has to go through its lookup first.
 */
#include "CodecCatalog.h"

#include <map>
#include <set>

namespace codecs {

namespace {

// Dialect names whose encoder has a different name today.
const std::map<std::string, std::string> renamedVideo = {
    {"xvid", "libxvid"},
    {"h264", "libx264"},
    {"theora", "libtheora"},
    {"mpegvideo", "mpeg1video"},
};

// Dialect video names with no encoder in Debian's FFmpeg (decoders only, or gone).
const std::set<std::string> missingVideo = {
    "4xm", "8bps", "camtasia", "cyuv", "flic", "h263i", "idcinvideo", "indeo3",
    "interplayvideo", "loco", "mdec", "mjpegb", "qdraw", "qpeg", "sp5x", "svq3",
    "truemotion1", "ultimotion", "vc9", "vcr1", "vmdvideo", "vp3", "vqavideo",
    "wmv3", "wnv1", "xan_wc3", "xl", "msmpeg4v1", "msrle", "mszh",
};

// AMR-NB has no encoder in Debian's FFmpeg; AAC is what 3GP players expect next.
const std::map<std::string, std::string> renamedAudio = {
    {"mp3", "libmp3lame"},
    {"amr_nb", "aac"},
};

const std::set<std::string> missingAudio = {
    "mp3adu", "mp3on4", "mace3", "mace6", "interplay_dpcm", "adpcm_4xm",
    "adpcm_ct", "adpcm_ea", "adpcm_ima_dk3", "adpcm_ima_dk4", "adpcm_ima_smjpeg",
    "adpcm_xa", "real_288", "shorten", "sol_dpcm", "ws_snd1", "xan_dpcm",
    "vmdaudio",
};

// A rename wins over the missing set, and a name in neither comes back unchanged: "xvid" gives
// "libxvid", "vp3" gives an empty string, "mpeg4" stays "mpeg4".
std::string lookUp(const std::string& name, const std::map<std::string, std::string>& renamed,
                   const std::set<std::string>& missing)
{
    if (auto r = renamed.find(name); r != renamed.end())
        return r->second;
    return missing.count(name) ? std::string() : name;
}

} // namespace

std::string videoEncoder(const std::string& dialectName)
{
    return lookUp(dialectName, renamedVideo, missingVideo);
}

std::string audioEncoder(const std::string& dialectName)
{
    return lookUp(dialectName, renamedAudio, missingAudio);
}

QualityControl qualityControl(const std::string& videoEncoder)
{
    static const std::set<std::string> quantiserFamily = {
        "mpeg4", "libxvid", "msmpeg4", "msmpeg4v2", "mpeg1video", "mpeg2video",
        "wmv1", "wmv2", "h261", "h263", "h263p", "flv", "rv10", "rv20", "mjpeg",
    };
    // Needs the translated name: "h264" would match nothing here and end as Bitrate.
    if (videoEncoder == "libx264")
        return QualityControl::Crf;
    if (quantiserFamily.count(videoEncoder))
        return QualityControl::Quantiser;
    return QualityControl::Bitrate;
}

bool isPcm(const std::string& audioEncoder)
{
    // compare clips the count to the string's length, so "pcm" or an empty name gives false, not
    // an exception.
    return audioEncoder.compare(0, 4, "pcm_") == 0;
}

} // namespace codecs
