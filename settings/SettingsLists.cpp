/*
 * Supplies the choices for the settings panel as plain text, built anew on each call, so a caller
 * can change its copy freely.
 */
#include "SettingsLists.h"

#include "profiles/ProfileTable.h"

namespace SettingsLists {

// Takes names and order from the profile table, so a profile added there appears here without a
// change. The text must stay exact, because findProfile compares whole names and minds the case.
QStringList profiles()
{
    QStringList list;
    for (const std::string& name : profileNames())
        list << QString::fromStdString(name);
    return list;
}

// Holds "mpeg4", the codec that readSettings falls back on; dropping it would leave that default
// outside the list.
QStringList videoCodecs()
{
    return {"4xm", "8bps", "asv1", "asv2", "camtasia", "cinepak", "cljr", "cyuv", "dvvideo", "ffv1",
            "ffvhuff", "flic", "flv", "h261", "h263", "h263i", "h263p", "h264", "huffyuv", "idcinvideo",
            "indeo3", "interplayvideo", "ljpeg", "loco", "mdec", "mjpeg", "mjpegb", "pgm", "pgmyuv", "png",
            "ppm", "qdraw", "qpeg", "qtrle", "rawvideo", "roqvideo", "rpza", "rv10", "rv20", "smc",
            "snow", "sp5x", "svq1", "svq3", "theora", "truemotion1", "ultimotion", "vc9", "vcr1",
            "vmdvideo", "vp3", "vqavideo", "wmv1", "wmv2", "wmv3", "wnv1", "xan_wc3", "xl", "xvid",
            "zlib", "mpeg1video", "mpeg2video", "mpeg4", "mpegvideo", "msmpeg4", "msmpeg4v1",
            "msmpeg4v2", "msrle", "msvideo1", "mszh", "pam", "pbm"};
}

QStringList audioCodecs()
{
    return {"ac3", "aac", "alac", "amr_nb", "mp2", "mp3", "mp3adu", "mp3on4", "mace3", "mace6",
            "interplay_dpcm", "pcm_alaw", "pcm_mulaw", "pcm_s16be", "pcm_s16le", "pcm_s8", "pcm_u16be",
            "pcm_u16le", "pcm_u8", "adpcm_4xm", "adpcm_adx", "adpcm_ct", "adpcm_ea", "adpcm_ima_dk3",
            "adpcm_ima_dk4", "adpcm_ima_qt", "adpcm_ima_smjpeg", "adpcm_ima_wav", "adpcm_ima_ws",
            "adpcm_ms", "adpcm_swf", "adpcm_xa", "real_144", "real_288", "roq_dpcm", "shorten",
            "sol_dpcm", "sonic", "wmav1", "wmav2", "ws_snd1", "xan_dpcm", "sonicls", "vmdaudio", "g726",
            "flac"};
}

// Numbers kept as text without a unit, the same form in which the settings store them.
QStringList audioBitrates()
{
    return {"48", "64", "80", "128", "192", "256", "384", "512"};
}

QStringList sampleRates()
{
    return {"8000", "22050", "44100", "48000"};
}

// Written as width x height with a small x and no spaces, ordered by width: 368x208 follows
// 352x288 although it is lower.
QStringList videoSizes()
{
    return {"128x96", "176x144", "320x240", "352x288", "368x208",
            "640x480", "704x576", "800x600", "1024x768", "1408x1152"};
}

// Each entry keeps its leading dot, as the stored default ".avi" does. With the repeated entries,
// a search by text stops at the first: ".wma" is at index 34 and again at 37.
QStringList extensions()
{
    return {".3g2", ".3gp", ".aif", ".aifc", ".aiff", ".au", ".avi", ".snd", ".asf", ".cda", ".dvr-ms",
            ".dv", ".flv", ".ivf", ".mpg", ".mpeg", ".m1v", ".mp2", ".mp3", ".mp4", ".mpe", ".mpv2",
            ".m3u", ".mpa", ".mid", ".midi", ".mov", ".ogg", ".qt", ".ra", ".rm", ".ram", ".rmi",
            ".swf", ".wma", ".wmv", ".wm", ".wma", ".wmv", ".wm", ".wav", ".wmz", ".wms"};
}

} // namespace SettingsLists
