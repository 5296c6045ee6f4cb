// The custom settings' codec and extension lists against the installed FFmpeg.
#include "CodecCatalog.h"
#include "ContainerCatalog.h"
#include "ToolHarness.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Second column of "ffmpeg -encoders" / "-muxers" rows (after the flags).
std::set<std::string> ffmpegList(const char* what)
{
    const ProcessResult listed = runProgram({ffmpegPath(), "-hide_banner", what});
    std::set<std::string> names;
    // Stays false through the legend that FFmpeg prints above the rows, whose words would
    // otherwise be taken for names.
    bool table = false;
    for (const std::string& line : linesOf(listed.output)) {
        // The rule under the legend holds nothing but dashes and spaces, with at least two dashes
        // together.
        if (line.find("--") != std::string::npos && line.find_first_not_of(" -") == std::string::npos) {
            table = true;
            continue;
        }
        if (!table)
            continue;
        std::istringstream fields(line);
        std::string flags, name;
        // A row "V..... mpeg4 MPEG-4 part 2" gives the flags "V....." and the name "mpeg4"; the
        // description stays unread. A blank row leaves the name empty and adds nothing.
        fields >> flags >> name;
        std::istringstream parts(name); // "sdl,sdl2" lists aliases
        std::string part;
        // Each alias becomes an entry of its own, so a catalog may use either name.
        while (std::getline(parts, part, ','))
            names.insert(part);
    }
    return names;
}

// A name added here that the catalog refuses also raises the count of missing video encoders
// expected in the test below.
const char* const videoNames[] = {
    "4xm", "8bps", "asv1", "asv2", "camtasia", "cinepak", "cljr", "cyuv", "dvvideo", "ffv1", "ffvhuff", "flic",
    "flv", "h261", "h263", "h263i", "h263p", "h264", "huffyuv", "idcinvideo", "indeo3", "interplayvideo", "ljpeg",
    "loco", "mdec", "mjpeg", "mjpegb", "pgm", "pgmyuv", "png", "ppm", "qdraw", "qpeg", "qtrle", "rawvideo",
    "roqvideo", "rpza", "rv10", "rv20", "smc", "snow", "sp5x", "svq1", "svq3", "theora", "truemotion1",
    "ultimotion", "vc9", "vcr1", "vmdvideo", "vp3", "vqavideo", "wmv1", "wmv2", "wmv3", "wnv1", "xan_wc3", "xl",
    "xvid", "zlib", "mpeg1video", "mpeg2video", "mpeg4", "mpegvideo", "msmpeg4", "msmpeg4v1", "msmpeg4v2",
    "msrle", "msvideo1", "mszh", "pam", "pbm",
};

const char* const audioNames[] = {
    "ac3", "aac", "alac", "amr_nb", "mp2", "mp3", "mp3adu", "mp3on4", "mace3", "mace6", "interplay_dpcm",
    "pcm_alaw", "pcm_mulaw", "pcm_s16be", "pcm_s16le", "pcm_s8", "pcm_u16be", "pcm_u16le", "pcm_u8", "adpcm_4xm",
    "adpcm_adx", "adpcm_ct", "adpcm_ea", "adpcm_ima_dk3", "adpcm_ima_dk4", "adpcm_ima_qt", "adpcm_ima_smjpeg",
    "adpcm_ima_wav", "adpcm_ima_ws", "adpcm_ms", "adpcm_swf", "adpcm_xa", "real_144", "real_288", "roq_dpcm",
    "shorten", "sol_dpcm", "sonic", "wmav1", "wmav2", "ws_snd1", "xan_dpcm", "sonicls", "vmdaudio", "g726", "flac",
};

const char* const extensions[] = {
    ".3g2", ".3gp", ".aif", ".aifc", ".aiff", ".au", ".avi", ".snd", ".asf", ".cda", ".dvr-ms", ".dv", ".flv",
    ".ivf", ".mpg", ".mpeg", ".m1v", ".mp2", ".mp3", ".mp4", ".mpe", ".mpv2", ".m3u", ".mpa", ".mid", ".midi",
    ".mov", ".ogg", ".qt", ".ra", ".rm", ".ram", ".rmi", ".swf", ".wma", ".wmv", ".wm", ".wav", ".wmz", ".wms",
};

TEST(CodecCatalog, EveryCustomCodecNameHasAnInstalledEncoderOrIsRefused)
{
    const std::set<std::string> encoders = ffmpegList("-encoders");
    // The exit code of the listing is not looked at, so a known encoder is asked for first: an
    // empty or misread list stops the test here instead of failing once for each name.
    ASSERT_TRUE(encoders.count("mpeg4"));
    int missingVideo = 0;
    for (const char* name : videoNames) {
        const std::string encoder = codecs::videoEncoder(name);
        // An empty encoder name is the catalog's refusal; it is counted, not failed.
        if (encoder.empty())
            ++missingVideo;
        else
            EXPECT_TRUE(encoders.count(encoder)) << name << " -> " << encoder;
    }
    int missingAudio = 0;
    for (const char* name : audioNames) {
        const std::string encoder = codecs::audioEncoder(name);
        if (encoder.empty())
            ++missingAudio;
        else
            EXPECT_TRUE(encoders.count(encoder)) << name << " -> " << encoder;
    }
    // The loops accept any refusal, so these totals catch a name that stops being mapped: 30 of
    // the 72 video names and 18 of the 46 audio names are refused.
    EXPECT_EQ(missingVideo, 30);
    EXPECT_EQ(missingAudio, 18);
}

TEST(ContainerCatalog, EveryCustomExtensionHasAnInstalledMuxerOrIsRefused)
{
    const std::set<std::string> muxers = ffmpegList("-muxers");
    ASSERT_TRUE(muxers.count("avi"));
    int refused = 0;
    for (const char* extension : extensions) {
        // Refusal is asked first, because an extension that gets past this point must have a
        // container.
        if (containers::hasNoMuxer(extension)) {
            ++refused;
            continue;
        }
        const containers::Container* container = containers::forExtension(extension);
        // Ends the test at the first extension without a container, since the next line reads
        // through the pointer.
        ASSERT_NE(container, nullptr) << extension;
        EXPECT_TRUE(muxers.count(container->muxer)) << extension << " -> " << container->muxer;
    }
    // 8 of the 40 extensions are refused, so 32 are checked against FFmpeg's list.
    EXPECT_EQ(refused, 8);
}

} // namespace
