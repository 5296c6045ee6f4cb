/*
 * Answers which muxer, default encoders and permitted encoders belong to a destination extension
 * or a -f value. The constant sets feed one table of entries, built on the first lookup and
 * unchanged afterwards; both container lookups scan it in order and hand out pointers into it,
 * with nullptr for no match. Entry order therefore decides which container a muxer shared by two
 * entries gives. Beside the table stand separate sets for extensions that cannot be written and
 * for the encoders that were measured, and a name added to a container's list belongs in the
 * measured set too.
 */
#include "ContainerCatalog.h"

#include <vector>

namespace containers {

namespace {

// Stream lists measured on Debian 12's FFmpeg 5.1: each encoder was written
// into the container and the file probed and decoded again. An encoder left
// out either is refused by the muxer or is read back as something else (raw
// video in AVI, MP3 noise in MPEG program streams, byte-swapped PCM in FLV...).
const std::set<std::string> aviVideo = {
    "asv1", "asv2", "cinepak", "cljr", "dvvideo", "ffv1", "ffvhuff", "flv", "h261", "h263", "h263p",
    "libx264", "huffyuv", "ljpeg", "mjpeg", "png", "rawvideo", "rpza", "snow", "svq1", "libtheora", "wmv1",
    "wmv2", "libxvid", "zlib", "mpeg1video", "mpeg2video", "mpeg4", "msmpeg4", "msmpeg4v2", "msvideo1",
    "libvpx",
};
// Shared by the .avi, .asf and .wma entries, so an edit here changes all three. WAV has its own
// list, which drops aac and adds flac.
const std::set<std::string> riffAudio = {
    "ac3", "aac", "mp2", "libmp3lame", "pcm_alaw", "pcm_mulaw", "pcm_s16le", "pcm_u8", "adpcm_ima_wav",
    "adpcm_ms", "adpcm_swf", "wmav1", "wmav2", "g726", "libvorbis",
};
// The AVI list without dvvideo.
const std::set<std::string> asfVideo = {
    "asv1", "asv2", "cinepak", "cljr", "ffv1", "ffvhuff", "flv", "h261", "h263", "h263p", "libx264",
    "huffyuv", "ljpeg", "mjpeg", "png", "rawvideo", "rpza", "snow", "svq1", "libtheora", "wmv1", "wmv2",
    "libxvid", "zlib", "mpeg1video", "mpeg2video", "mpeg4", "msmpeg4", "msmpeg4v2", "msvideo1", "libvpx",
};
// The AVI list plus qtrle and smc, but without libvpx.
const std::set<std::string> movVideo = {
    "asv1", "asv2", "cinepak", "cljr", "dvvideo", "ffv1", "ffvhuff", "flv", "h261", "h263", "h263p",
    "libx264", "huffyuv", "ljpeg", "mjpeg", "png", "qtrle", "rawvideo", "rpza", "smc", "snow", "svq1",
    "libtheora", "wmv1", "wmv2", "libxvid", "zlib", "mpeg1video", "mpeg2video", "mpeg4", "msmpeg4",
    "msmpeg4v2", "msvideo1",
};
const std::set<std::string> movAudio = {
    "ac3", "aac", "alac", "mp2", "libmp3lame", "pcm_alaw", "pcm_mulaw", "pcm_s16be", "pcm_s16le", "pcm_s8",
    "pcm_u8", "adpcm_ima_qt", "adpcm_ima_wav", "adpcm_ms", "adpcm_swf", "g726", "libvorbis",
};
const std::set<std::string> mp4Video = {"libx264", "mjpeg", "png", "libxvid", "mpeg1video", "mpeg2video", "mpeg4"};
const std::set<std::string> mp4Audio = {"aac", "alac", "ac3", "mp2", "libmp3lame", "flac", "libvorbis"};
// Serves both .3gp and .3g2.
const std::set<std::string> mobileVideo = {"h263", "libx264", "libxvid", "mpeg4"};
const std::set<std::string> mpegVideo = {"libx264", "libxvid", "mpeg1video", "mpeg2video", "mpeg4"};
const std::set<std::string> mpegAudio = {"ac3", "mp2", "libmp3lame"};
const std::set<std::string> flvAudio = {"aac", "libmp3lame", "pcm_alaw", "pcm_mulaw", "pcm_s16le", "pcm_u8", "adpcm_swf"};
const std::set<std::string> wavAudio = {
    "ac3", "mp2", "libmp3lame", "pcm_alaw", "pcm_mulaw", "pcm_s16le", "pcm_u8", "adpcm_ima_wav", "adpcm_ms",
    "adpcm_swf", "wmav1", "wmav2", "g726", "flac", "libvorbis",
};
const std::set<std::string> aiffAudio = {
    "pcm_alaw", "pcm_mulaw", "pcm_s16be", "pcm_s16le", "pcm_s8", "pcm_u8", "adpcm_ima_qt", "adpcm_ima_ws",
};
const std::set<std::string> auAudio = {"pcm_alaw", "pcm_mulaw", "pcm_s16be", "pcm_s8"};
const std::set<std::string> rmVideo = {"rv10", "rv20"};
const std::set<std::string> rmAudio = {"ac3", "real_144"};

// Fills the fields every entry needs; substitutes and flags keep their defaults until the caller
// sets them. Each default encoder must also be in its set, and a kind the container does not carry
// gets an empty default and an empty set.
Container make(const std::string& muxer, Streams streams, const std::string& videoDefault,
               const std::string& audioDefault, std::set<std::string> video, std::set<std::string> audio)
{
    Container c;
    c.muxer = muxer;
    c.streams = streams;
    c.videoDefault = videoDefault;
    c.audioDefault = audioDefault;
    // The sets arrive by value, so moving them empties only the parameters and leaves the shared
    // constants whole.
    c.video = std::move(video);
    c.audio = std::move(audio);
    return c;
}

// One container serves all the extensions listed with it. No extension appears in two entries, as
// the lookup would only ever reach the first.
struct Entry {
    std::vector<std::string> extensions;
    Container container;
};

std::vector<Entry> buildTable()
{
    const Streams av = Streams::AudioAndVideo;
    const Streams audioOnly = Streams::AudioOnly;
    std::vector<Entry> table;

    table.push_back({{".avi"}, make("avi", av, "mpeg4", "libmp3lame", aviVideo, riffAudio)});
    table.push_back({{".asf", ".wmv", ".wm", ".dvr-ms"}, make("asf", av, "msmpeg4", "wmav2", asfVideo, riffAudio)});
    // Uses the same muxer as the entry above and has to stay below it: a lookup of "asf" takes the
    // first match, which must be the one with video.
    table.push_back({{".wma"}, make("asf", audioOnly, "", "wmav2", {}, riffAudio)});

    Container mpeg = make("mpeg", av, "mpeg1video", "mp2", mpegVideo, mpegAudio);
    // Substitutes have to be set before push_back, which copies the container; a later change
    // would not reach the table. The key is an encoder missing from the container's set, the value
    // one that is in it.
    mpeg.audioSubstitutes = {{"aac", "libmp3lame"}}; // program streams carry MPEG audio, not AAC
    table.push_back({{".mpg", ".mpeg", ".mpe", ".mpv2"}, mpeg});
    table.push_back({{".m1v"}, make("mpeg1video", Streams::VideoOnly, "mpeg1video", "", {"mpeg1video", "mpeg2video"}, {})});
    table.push_back({{".mp2", ".mpa"}, make("mp2", audioOnly, "", "mp2", {}, {"mp2", "libmp3lame"})});
    Container mp3 = make("mp3", audioOnly, "", "libmp3lame", {}, {"libmp3lame"});
    mp3.holdsCover = true;
    table.push_back({{".mp3"}, mp3});

    table.push_back({{".mp4"}, make("mp4", av, "libx264", "aac", mp4Video, mp4Audio)});
    table.push_back({{".mov", ".qt"}, make("mov", av, "libx264", "aac", movVideo, movAudio)});
    // Sound can only be aac here, which is also what the dialect's "amr_nb" is translated to.
    table.push_back({{".3gp"}, make("3gp", av, "h263", "aac", mobileVideo, {"aac"})});
    table.push_back({{".3g2"}, make("3g2", av, "h263", "aac", mobileVideo, {"aac"})});

    // Flash video's H.263 is the Sorenson variant, FFmpeg's "flv" encoder.
    Container flv = make("flv", av, "flv", "libmp3lame", {"flv", "libx264"}, flvAudio);
    flv.videoSubstitutes = {{"h263", "flv"}};
    table.push_back({{".flv"}, flv});
    Container swf = make("swf", av, "flv", "libmp3lame", {"flv", "mjpeg"}, {"libmp3lame"});
    swf.videoSubstitutes = {{"h263", "flv"}};
    table.push_back({{".swf"}, swf});

    // AAC in a RealMedia file reads back as a few hundredths of a second.
    Container rm = make("rm", av, "rv10", "ac3", rmVideo, rmAudio);
    rm.audioSubstitutes = {{"aac", "ac3"}};
    table.push_back({{".rm"}, rm});
    Container ra = make("rm", audioOnly, "", "ac3", {}, rmAudio);
    // rm is still intact here, since push_back copied it. Both entries name the muxer "rm", so .ra
    // has to follow .rm for the muxer lookup to find the one with video.
    ra.audioSubstitutes = rm.audioSubstitutes;
    table.push_back({{".ra"}, ra});

    Container ogg = make("ogg", av, "libtheora", "libvorbis", {"libtheora", "libvpx"}, {"libvorbis", "flac"});
    // The sets still matter with this flag: libvpx and flac are held as well as the two defaults.
    ogg.fixedCodecs = true;
    table.push_back({{".ogg"}, ogg});
    Container ivf = make("ivf", Streams::VideoOnly, "libvpx", "", {"libvpx"}, {});
    ivf.fixedCodecs = true;
    table.push_back({{".ivf"}, ivf});
    Container dv = make("dv", av, "dvvideo", "pcm_s16le", {"dvvideo"}, {"pcm_s16le"});
    dv.dvTarget = true;
    table.push_back({{".dv"}, dv});

    table.push_back({{".wav"}, make("wav", audioOnly, "", "pcm_s16le", {}, wavAudio)});
    table.push_back({{".aif", ".aiff", ".aifc"}, make("aiff", audioOnly, "", "pcm_s16be", {}, aiffAudio)});
    // Only the big-endian 16-bit PCM is listed for this container, unlike AIFF, which takes both
    // byte orders.
    table.push_back({{".au", ".snd"}, make("au", audioOnly, "", "pcm_s16be", {}, auAudio)});
    return table;
}

const std::vector<Entry>& table()
{
    // Built once, on the first call, and never resized, so pointers to its containers stay valid
    // until the program ends. The build copies the sets above, so the first call must not come
    // from another file's static initialiser, which may run before they exist.
    static const std::vector<Entry> entries = buildTable();
    return entries;
}

} // namespace

const Container* forExtension(const std::string& extension)
{
    for (const Entry& entry : table()) {
        for (const std::string& e : entry.extensions) {
            // The match is exact: ".AVI" or "avi" finds nothing.
            if (e == extension)
                return &entry.container;
        }
    }
    return nullptr;
}

const Container* forMuxer(const std::string& muxer)
{
    // The first entry of a muxer is the one that holds video as well.
    for (const Entry& entry : table()) {
        // For "asf" this stops at the .asf entry and never reaches .wma, so an audio-only
        // destination has to be looked up by its extension.
        if (entry.container.muxer == muxer)
            return &entry.container;
    }
    return nullptr;
}

bool hasNoMuxer(const std::string& extension)
{
    // None of these is in the table, so forExtension gives nullptr for them as for an unknown
    // extension; this set tells the two cases apart.
    static const std::set<std::string> none = {".cda", ".m3u", ".mid", ".midi", ".ram", ".rmi", ".wmz", ".wms"};
    return none.count(extension) > 0;
}

bool isMeasuredVideoEncoder(const std::string& encoder)
{
    // Holds every video encoder named in the container lists, plus some that none of them has,
    // such as ppm and roqvideo. For those, absence from a list is a real no; for a name not in
    // this set it says nothing.
    static const std::set<std::string> measured = {
        "asv1", "asv2", "cinepak", "cljr", "dvvideo", "ffv1", "ffvhuff", "flv", "h261", "h263", "h263p",
        "libx264", "huffyuv", "ljpeg", "mjpeg", "pgm", "pgmyuv", "png", "ppm", "qtrle", "rawvideo", "roqvideo",
        "rpza", "rv10", "rv20", "smc", "snow", "svq1", "libtheora", "wmv1", "wmv2", "libxvid", "zlib",
        "mpeg1video", "mpeg2video", "mpeg4", "msmpeg4", "msmpeg4v2", "msvideo1", "pam", "pbm", "libvpx",
    };
    return measured.count(encoder) > 0;
}

bool isMeasuredAudioEncoder(const std::string& encoder)
{
    // The same rule for sound: pcm_u16le is measured and in no container's list, so each of them
    // refuses it, while pcm_s24le is not measured and its absence proves nothing.
    static const std::set<std::string> measured = {
        "ac3", "aac", "alac", "mp2", "libmp3lame", "pcm_alaw", "pcm_mulaw", "pcm_s16be", "pcm_s16le", "pcm_s8",
        "pcm_u16be", "pcm_u16le", "pcm_u8", "adpcm_adx", "adpcm_ima_qt", "adpcm_ima_wav", "adpcm_ima_ws",
        "adpcm_ms", "adpcm_swf", "real_144", "roq_dpcm", "sonic", "wmav1", "wmav2", "sonicls", "g726", "flac",
        "libvorbis",
    };
    return measured.count(encoder) > 0;
}

} // namespace containers
