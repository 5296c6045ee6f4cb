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

const std::set<std::string> sameNameVideo = {
    "asv1", "asv2", "cinepak", "cljr", "dvvideo", "ffv1", "ffvhuff", "flv",
    "h261", "h263", "h263p", "huffyuv", "ljpeg", "mjpeg", "pgm", "pgmyuv", "png",
    "ppm", "qtrle", "rawvideo", "roqvideo", "rpza", "rv10", "rv20", "smc", "snow",
    "svq1", "wmv1", "wmv2", "zlib", "mpeg1video", "mpeg2video", "mpeg4",
    "msmpeg4", "msmpeg4v2", "msvideo1", "pam", "pbm",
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

const std::set<std::string> sameNameAudio = {
    "ac3", "aac", "alac", "mp2", "pcm_alaw", "pcm_mulaw", "pcm_s16be",
    "pcm_s16le", "pcm_s8", "pcm_u16be", "pcm_u16le", "pcm_u8", "adpcm_adx",
    "adpcm_ima_qt", "adpcm_ima_wav", "adpcm_ima_ws", "adpcm_ms", "adpcm_swf",
    "real_144", "roq_dpcm", "sonic", "wmav1", "wmav2", "sonicls", "g726", "flac",
};

Encoder lookUp(const std::string& name, const std::map<std::string, std::string>& renamed,
               const std::set<std::string>& missing, const std::set<std::string>& same)
{
    Encoder encoder;
    if (auto r = renamed.find(name); r != renamed.end()) {
        encoder.name = r->second;
        encoder.known = true;
    } else if (missing.count(name)) {
        encoder.known = true;
    } else {
        encoder.name = name;
        encoder.known = same.count(name) > 0;
    }
    return encoder;
}

} // namespace

Encoder videoEncoder(const std::string& dialectName)
{
    return lookUp(dialectName, renamedVideo, missingVideo, sameNameVideo);
}

Encoder audioEncoder(const std::string& dialectName)
{
    return lookUp(dialectName, renamedAudio, missingAudio, sameNameAudio);
}

QualityControl qualityControl(const std::string& videoEncoder)
{
    static const std::set<std::string> quantiserFamily = {
        "mpeg4", "libxvid", "msmpeg4", "msmpeg4v2", "mpeg1video", "mpeg2video",
        "wmv1", "wmv2", "h261", "h263", "h263p", "flv", "rv10", "rv20", "mjpeg",
    };
    if (videoEncoder == "libx264")
        return QualityControl::Crf;
    if (quantiserFamily.count(videoEncoder))
        return QualityControl::Quantiser;
    return QualityControl::Bitrate;
}

bool isPcm(const std::string& audioEncoder)
{
    return audioEncoder.compare(0, 4, "pcm_") == 0;
}

} // namespace codecs
