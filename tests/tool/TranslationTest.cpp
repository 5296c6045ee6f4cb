// The old option dialect in, FFmpeg's output options out.
#include "DialectParser.h"
#include "ToolError.h"
#include "Translation.h"

#include "platform/CommandLineSplit.h"

#include "JoinedArguments.h"

#include <gtest/gtest.h>

namespace {

// The tool's arguments as the converter's command line splits them.
std::vector<std::string> toolArguments(const std::string& options, const std::string& extension)
{
    // The paths are quoted and the options are not, so the options split at their blanks. The
    // extension is appended to a name that already ends in .avi: ".mp4" gives the destination
    // /out/clip.avi.mp4, and only the last extension can decide the format.
    std::vector<std::string> argv = platform::splitCommandLine(
        "avcodec.dll -i \"/in/clip.avi\" " + options + " \"/out/clip.avi" + extension + "\"");
    // The parser takes its list without the program name, as the lists in
    // RefusesMalformedArgumentLists show, so the first word is dropped here.
    argv.erase(argv.begin());
    return argv;
}

// One row of the table: the old options, the destination's extension and the full answer. A new
// rule needs only a new row, since the test body below treats every row alike.
struct Case {
    const char* options;
    const char* extension;
    // The whole output as one string with single blanks between the words. Order counts as much as
    // content: codec, quality or filters, rates, then audio, then -sn -dn and the format. Moving
    // an option in the translation therefore breaks rows even when FFmpeg would behave the same.
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.options << " " << c.extension;
}

// Worked numbers: -b 360 becomes 360k but 20000 stays as it is, and -bufsize 128 is 128 * 1024 * 8
// = 1048576 bits. The huge buffer is 2^107 kByte, which gives 2^120, a power of two that binary
// floating point holds exactly. -qscale is held to 1..31 for mpeg4 and to at most 51 for h264;
// 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits. For mpeg4, -qscale 5 displaces -b 300,
// while the h264 row with -b 400 keeps the bitrate and drops -qscale 25.
const Case cases[] = {
    // Bitrates: plain numbers below 20000 are kbit/s; -bufsize is kByte.
    {"-y -b 360 -vcodec mpeg4", ".avi", "-c:v mpeg4 -b:v 360k -c:a libmp3lame -sn -dn -f avi"},
    {"-y -b 20000 -vcodec mpeg4", ".avi", "-c:v mpeg4 -b:v 20000 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -b 1.5M -vcodec mpeg4", ".avi", "-c:v mpeg4 -b:v 1.5M -c:a libmp3lame -sn -dn -f avi"},
    {"-y -b 360.5", ".avi", "-c:v mpeg4 -b:v 360.5k -c:a libmp3lame -sn -dn -f avi"},
    {"-y -vcodec mpeg4 -ab 128", ".avi", "-c:v mpeg4 -c:a libmp3lame -b:a 128k -sn -dn -f avi"},
    {"-y -b 400 -r 29.97 -s 368x208 -vcodec h264 -bufsize 128 -g 250 -qscale 25 -maxrate 1500 -acodec aac -ab 128 -ar 48000 -ac 2",
     ".avi",
     "-c:v libx264 -pix_fmt yuv420p -vf scale=368:208,setsar=1 -r 30000/1001 -b:v 400k -maxrate 1500k "
     "-bufsize 1048576 -g 250 -c:a aac -b:a 128k -ar 48000 -ac 2 -sn -dn -f avi"},
    // A buffer too large for FFmpeg is still passed whole, for FFmpeg to refuse.
    {"-y -vcodec mpeg4 -bufsize 162259276829213363391578010288128", ".avi",
     "-c:v mpeg4 -bufsize 1329227995784915872903807060280344576 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -b 120 -r 11 -s 176x144 -vcodec mpeg4 -bt 60 -acodec amr_nb -ab 48 -ar 8000 -ac 1", ".3g2",
     "-c:v mpeg4 -vf scale=176:144,setsar=1 -r 11 -b:v 120k -bt 60k -c:a aac -b:a 48k -ar 8000 -ac 1 -sn -dn -f 3g2"},
    // No bitrate for PCM.
    {"-y -f wav -acodec pcm_s16le -ab 128 -ar 41000 -ac 2", ".wav", "-vn -c:a pcm_s16le -ar 41000 -ac 2 -sn -dn -f wav"},

    // -sameq: constant quality where the encoder has it, and then no bitrate.
    {"-y -b 360 -vcodec mpeg4 -sameq", ".avi", "-c:v mpeg4 -q:v 2 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -b 360 -vcodec xvid -sameq", ".avi", "-c:v libxvid -q:v 2 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -vcodec wmv2 -sameq", ".wmv", "-c:v wmv2 -q:v 2 -c:a wmav2 -sn -dn -f asf"},
    {"-y -vcodec rv20 -sameq", ".rm", "-c:v rv20 -q:v 2 -c:a ac3 -sn -dn -f rm"},
    {"-y -b 360 -vcodec h264 -sameq", ".mp4", "-c:v libx264 -pix_fmt yuv420p -crf 18 -c:a aac -sn -dn -f mp4"},
    {"-y -b 360 -sameq -acodec aac", ".mov", "-c:v libx264 -pix_fmt yuv420p -crf 18 -c:a aac -sn -dn -f mov"},
    {"-y -b 360 -vcodec ffv1 -sameq", ".avi", "-c:v ffv1 -b:v 360k -c:a libmp3lame -sn -dn -f avi"},

    // -deinterlace before scaling; -s scales to exactly that size with square pixels.
    {"-y -vcodec mpeg4 -deinterlace", ".avi", "-c:v mpeg4 -vf yadif=deint=interlaced -c:a libmp3lame -sn -dn -f avi"},
    {"-y -s 320x240 -vcodec mpeg4 -deinterlace", ".avi",
     "-c:v mpeg4 -vf yadif=deint=interlaced,scale=320:240,setsar=1 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -s 640x480 -vcodec mpeg4 -aspect 4:3", ".avi",
     "-c:v mpeg4 -vf scale=640:480,setsar=1 -aspect 4:3 -c:a libmp3lame -sn -dn -f avi"},

    // Frame rates.
    {"-y -r 29.97 -vcodec mpeg4", ".avi", "-c:v mpeg4 -r 30000/1001 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -r 23.976 -vcodec mpeg4", ".avi", "-c:v mpeg4 -r 24000/1001 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -r 59.94 -vcodec mpeg4", ".avi", "-c:v mpeg4 -r 60000/1001 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -r 25 -vcodec mpeg4", ".avi", "-c:v mpeg4 -r 25 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -r 30000/1001 -vcodec mpeg4", ".avi", "-c:v mpeg4 -r 30000/1001 -c:a libmp3lame -sn -dn -f avi"},

    // Codec names.
    {"-y -vcodec xvid", ".avi", "-c:v libxvid -c:a libmp3lame -sn -dn -f avi"},
    {"-y -vcodec mpegvideo", ".mpg", "-c:v mpeg1video -c:a mp2 -sn -dn -f mpeg"},
    {"-y -vcodec theora", ".avi", "-c:v libtheora -c:a libmp3lame -sn -dn -f avi"},
    {"-y -acodec mp3", ".mp3", "-c:a libmp3lame -sn -dn -f mp3"},
    {"-y -s 176x144 -vcodec h263 -acodec amr_nb", ".3gp", "-c:v h263 -vf scale=176:144,setsar=1 -c:a aac -sn -dn -f 3gp"},
    {"-y -vcodec libx265", ".mkv", "-c:v libx265 -sn -dn"},

    // -qscale.
    {"-y -b 300 -vcodec mpeg4 -qscale 5", ".avi", "-c:v mpeg4 -q:v 5 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -vcodec mpeg4 -qscale 40", ".avi", "-c:v mpeg4 -q:v 31 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -vcodec mpeg4 -qscale 0", ".avi", "-c:v mpeg4 -q:v 1 -c:a libmp3lame -sn -dn -f avi"},
    // Past what an int holds: still the coarsest, not wrapped round to the finest.
    {"-y -vcodec mpeg4 -qscale 4294967297", ".avi", "-c:v mpeg4 -q:v 31 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -vcodec h264 -qscale 99999999999999999999", ".mp4", "-c:v libx264 -pix_fmt yuv420p -crf 51 -c:a aac -sn -dn -f mp4"},
    {"-y -vcodec h264 -qscale 25", ".mp4", "-c:v libx264 -pix_fmt yuv420p -crf 25 -c:a aac -sn -dn -f mp4"},
    {"-y -vcodec ffv1 -qscale 5", ".avi", "-c:v ffv1 -c:a libmp3lame -sn -dn -f avi"},

    // Passed through.
    {"-y -vcodec mpeg4 -vtag XVID -g 12 -acodec mp3 -atag 0x0055 -ar 44100 -ac 1", ".avi",
     "-c:v mpeg4 -g 12 -tag:v XVID -c:a libmp3lame -tag:a 0x0055 -ar 44100 -ac 1 -sn -dn -f avi"},
    {"-y -target ntsc-vcd", ".mpg", "-target ntsc-vcd -sn -dn"},
    {"-y -f mp3 -acodec mp3 -ab 128 -ar 44100 -ac 2", ".mp3", "-c:a libmp3lame -b:a 128k -ar 44100 -ac 2 -sn -dn -f mp3"},

    // What a container cannot hold.
    {"-y -b 512 -s 320x240 -vcodec mpeg4 -aspect 4:3 -acodec aac -ab 64", ".mpg",
     "-c:v mpeg4 -vf scale=320:240,setsar=1 -b:v 512k -aspect 4:3 -c:a libmp3lame -b:a 64k -sn -dn -f mpeg"},
    {"-y -s 352x288 -vcodec h263 -acodec mp3", ".flv", "-c:v flv -vf scale=352:288,setsar=1 -c:a libmp3lame -sn -dn -f flv"},
    {"-y -s 320x240 -vcodec h263", ".mov", "-c:v h263p -vf scale=320:240,setsar=1 -c:a aac -sn -dn -f mov"},
    {"-y -s 320x240 -vcodec h263", ".3gp", "-c:v mpeg4 -vf scale=320:240,setsar=1 -c:a aac -sn -dn -f 3gp"},
    {"-y -vcodec h263", ".avi", "-c:v h263p -c:a libmp3lame -sn -dn -f avi"},
    {"-y -b 360 -s 320x240 -vcodec mpeg4 -deinterlace -sameq -acodec mp3 -ab 128", ".mp3",
     "-c:a libmp3lame -b:a 128k -sn -dn -f mp3"},
    {"-y -vcodec mpeg1video -acodec mp2", ".m1v", "-c:v mpeg1video -an -sn -dn -f mpeg1video"},

    // Extensions whose format is named.
    {"-y -acodec pcm_mulaw", ".snd", "-vn -c:a pcm_mulaw -sn -dn -f au"},
    {"-y -vcodec mpeg1video", ".mpe", "-c:v mpeg1video -c:a mp2 -sn -dn -f mpeg"},
    {"-y -vcodec mpeg2video", ".mpv2", "-c:v mpeg2video -c:a mp2 -sn -dn -f mpeg"},
    {"-y -vcodec mpeg4", ".qt", "-c:v mpeg4 -c:a aac -sn -dn -f mov"},
    {"-y -vcodec wmv2", ".wm", "-c:v wmv2 -c:a wmav2 -sn -dn -f asf"},
    {"-y -vcodec wmv2", ".dvr-ms", "-c:v wmv2 -c:a wmav2 -sn -dn -f asf"},
    {"-y -acodec wmav2 -ab 64", ".wma", "-vn -c:a wmav2 -b:a 64k -sn -dn -f asf"},
    {"-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -acodec mp2 -ab 128 -ar 44100 -ac 2", ".dv", "-target ntsc-dv -sn -dn"},
    {"-y -r 25 -vcodec mpeg4 -deinterlace", ".dv", "-target pal-dv -vf yadif=deint=interlaced -sn -dn"},
    {"-y -vcodec mpeg4", ".dv", "-target dv -sn -dn"},
    {"-y -b 500 -vcodec mpeg4 -acodec mp2", ".ivf", "-c:v libvpx -b:v 500k -an -sn -dn -f ivf"},
    {"-y -vcodec mpeg4 -acodec mp2", ".ogg", "-c:v libtheora -c:a libvorbis -sn -dn -f ogg"},
    {"-y -vcodec theora -acodec flac", ".ogg", "-c:v libtheora -c:a flac -sn -dn -f ogg"},
    {"-y -vcodec mpeg4", ".AVI", "-c:v mpeg4 -c:a libmp3lame -sn -dn -f avi"},

    // A blank value splits into nothing: the option counts as not given.
    {"-y -b -r 25 -vcodec mpeg4", ".avi", "-c:v mpeg4 -r 25 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -s -deinterlace -vcodec mpeg4", ".avi", "-c:v mpeg4 -vf yadif=deint=interlaced -c:a libmp3lame -sn -dn -f avi"},
    {"-y -vcodec mpeg4 -ac", ".avi", "-c:v mpeg4 -c:a libmp3lame -sn -dn -f avi"},
    {"-y -vcodec -acodec mp3", ".avi", "-c:v mpeg4 -c:a libmp3lame -sn -dn -f avi"},
};

// An empty fixture: it only ties the parameter type to the suite name that TEST_P and the
// instantiation below must both use.
class Translation : public ::testing::TestWithParam<Case> {};

// Each row runs through splitting, parsing and translating together, so a failure may come from
// any of the three. No exception is caught here: a row that is refused with a ToolError fails as
// an unexpected exception.
TEST_P(Translation, GivesTodaysOptions)
{
    const Case& c = GetParam();
    const DialectOptions options = parseDialect(toolArguments(c.options, c.extension));
    EXPECT_EQ(joined(translateOutputOptions(options)), c.expected) << c.options << " " << c.extension;
}

// Makes one test per row, numbered from 0 by its place in the table. Inserting a row in the middle
// renumbers those after it, which matters to anyone who filters tests by number.
INSTANTIATE_TEST_SUITE_P(Rules, Translation, ::testing::ValuesIn(cases));

struct Refusal {
    const char* options;
    const char* extension;
    // The complete message, compared character by character, so rewording an error in the tool
    // means changing its rows here.
    const char* reason;
};

// A separate overload, because the one for Case does not fit this type.
void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.options << " " << r.extension;
}

const Refusal refusals[] = {
    {"-y -vcodec vc9", ".avi", "no encoder for video codec vc9"},
    {"-y -vcodec msmpeg4v1", ".avi", "no encoder for video codec msmpeg4v1"},
    {"-y -acodec mace3", ".avi", "no encoder for audio codec mace3"},
    {"-y -acodec real_288", ".rm", "no encoder for audio codec real_288"},
    {"-y -vcodec rv20", ".avi", "rv20 video cannot go into a .avi file"},
    {"-y -vcodec wmv2", ".mpg", "wmv2 video cannot go into a .mpg file"},
    {"-y -acodec flac", ".avi", "flac audio cannot go into a .avi file"},
    {"-y -acodec sonic", ".wav", "sonic audio cannot go into a .wav file"},
    {"-y -acodec mp2", ".mp3", "mp2 audio cannot go into a .mp3 file"},
    {"-y -f mp3 -acodec mp2", ".mp3", "mp2 audio cannot go into the mp3 format"},
    {"-y -b abc", ".avi", "invalid value for -b: 'abc'"},
    {"-y -ab 12kbit", ".avi", "invalid value for -ab: '12kbit'"},
    {"-y -s big", ".avi", "invalid value for -s: 'big'"},
    {"-y -s 0x240", ".avi", "invalid value for -s: '0x240'"},
    {"-y -r 0", ".avi", "invalid value for -r: '0'"},
    {"-y -r 25/0", ".avi", "invalid value for -r: '25/0'"},
    {"-y -b 3.", ".avi", "invalid value for -b: '3.'"},
    {"-y -vcodec mpeg4 -qscale high", ".avi", "invalid value for -qscale: 'high'"},
    {"-y -bufsize lots", ".avi", "invalid value for -bufsize: 'lots'"},
    {"-y", ".cda", "no container format can write .cda files"},
    {"-y", ".m3u", "no container format can write .m3u files"},
    {"-y", ".mid", "no container format can write .mid files"},
    {"-y", ".midi", "no container format can write .midi files"},
    {"-y", ".ram", "no container format can write .ram files"},
    {"-y", ".rmi", "no container format can write .rmi files"},
    {"-y", ".wmz", "no container format can write .wmz files"},
    {"-y", ".wms", "no container format can write .wms files"},
};

// A fixture of its own, since a parametrised suite has a single parameter type.
class TranslationRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(TranslationRefusal, NamesTheReason)
{
    // The reference points into the parameter that GoogleTest keeps for the running test, so
    // nothing is copied.
    const Refusal& r = GetParam();
    try {
        // Parsing and translating stand in one expression because either may raise the error; the
        // test does not fix which of them finds the fault.
        translateOutputOptions(parseDialect(toolArguments(r.options, r.extension)));
        // Reached only when nothing was thrown. Without this line an accepted row would pass
        // silently, since the checks sit in the handler.
        ADD_FAILURE() << "accepted: " << r.options << " " << r.extension;
    } catch (const ToolError& error) {
        // The exit code is checked besides the text, as both are part of what a ToolError carries.
        EXPECT_EQ(error.code(), ExitBadArguments);
        // Compares the characters. EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(error.what(), r.reason);
    }
}

// The prefix Rules may be used again because the suite name after it differs.
INSTANTIATE_TEST_SUITE_P(Rules, TranslationRefusal, ::testing::ValuesIn(refusals));

// A plain TEST may share this name: the table's rows are registered as Rules/TranslationRefusal,
// so the two suites with their different base classes do not clash.
TEST(TranslationRefusal, ABufferPastWhatANumberHoldsIsNoSize)
{
    // Parentheses are needed: they mean 400 copies of '9', whereas braces would make a string of
    // two characters. The value is near 10^400, past the largest double of about 1.8 * 10^308,
    // unlike the 2^107 buffer above, which is passed on.
    const std::string huge(400, '9');
    try {
        translateOutputOptions(parseDialect(toolArguments("-y -vcodec mpeg4 -bufsize " + huge, ".avi")));
        ADD_FAILURE() << "accepted";
    } catch (const ToolError& error) {
        EXPECT_EQ(error.code(), ExitBadArguments);
        // The message must repeat all 400 digits, not a shortened or converted value.
        EXPECT_EQ(std::string(error.what()), "invalid value for -bufsize: '" + huge + "'");
    }
}

// Holds a ready list instead of an option string, because toolArguments always adds a source and a
// destination, and these cases need one of them blank or absent.
struct BadCommandLine {
    std::vector<std::string> arguments;
    const char* reason;
};

TEST(DialectParser, RefusesMalformedArgumentLists)
{
    // In the second row 3 is the value of -b, so 60 is left over, being neither an option nor the
    // last argument. With only -i and one path, the path counts as the destination and -i is left
    // without a value. A blank string counts as no file, and a list that ends in an option has no
    // destination.
    const BadCommandLine cases[] = {
        {{"-i", "/in/a.avi", "-foo", "1", "/out/a.avi"}, "unknown option -foo"},
        {{"-i", "/in/a.avi", "-b", "3", "60", "/out/a.avi"}, "unexpected argument '60'"},
        {{"-y", "/out/a.avi"}, "no source file given"},
        {{"-i", "", "/out/a.avi"}, "no source file given"},
        {{"-i", "/in/a.avi"}, "no source file given after -i"},
        {{"-i", "/in/a.avi", ""}, "no destination file given"},
        {{"-i", "/in/a.avi", "-y"}, "no destination file given"},
        {{}, "usage: avcodec.dll -i SOURCE [options] DESTINATION"},
    };
    // The try block sits inside the loop, so one wrongly accepted list is reported and the
    // remaining ones are still checked.
    for (const BadCommandLine& c : cases) {
        try {
            parseDialect(c.arguments);
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const ToolError& error) {
            EXPECT_EQ(error.code(), ExitBadArguments);
            EXPECT_STREQ(error.what(), c.reason);
        }
    }
}

TEST(DialectParser, ReadsSourceDestinationAndSwitches)
{
    // Takes the same road as the tables but stops after parsing, to look at the fields themselves.
    const DialectOptions o = parseDialect(toolArguments("-y -deinterlace -sameq -b 360", ".avi"));
    EXPECT_EQ(o.source, "/in/clip.avi");
    // The extension is added to /out/clip.avi, hence the doubled ending.
    EXPECT_EQ(o.destination, "/out/clip.avi.avi");
    EXPECT_TRUE(o.overwrite);
    EXPECT_TRUE(o.deinterlace);
    EXPECT_TRUE(o.sameQuality);
    // The parser keeps the value as written; the k of 360k is added only in translation.
    EXPECT_EQ(o.videoBitrate, "360");
    // Guards against a switch that is set whatever the arguments say.
    EXPECT_FALSE(parseDialect(toolArguments("-b 1", ".avi")).overwrite);
}

} // namespace
