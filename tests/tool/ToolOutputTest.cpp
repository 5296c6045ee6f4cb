// What the tool takes from FFmpeg's log and progress, and how often it speaks.
#include "FfmpegLog.h"
#include "LineSplitter.h"
#include "ProgressFeed.h"
#include "ProgressReporter.h"

#include <gtest/gtest.h>

namespace {

using Clock = ProgressReporter::Clock;
using std::chrono::milliseconds;

// Times are handed in as arguments, so the six calls cover five seconds without a sleep. A nullopt
// means there is nothing to print.
TEST(ProgressReporter, SpeaksOnChangeAtMostOnceASecond)
{
    ProgressReporter reporter;
    const Clock::time_point t0{};
    EXPECT_EQ(reporter.update(0, 10.0, t0), 0);
    EXPECT_EQ(reporter.update(2'000'000, 10.0, t0 + milliseconds(500)), std::nullopt); // too soon
    // 2,000,000 of 10,000,000 microseconds is 20 %. The same value was held back at 500 ms, so a
    // withheld percentage must not be remembered as spoken. Exactly 1000 ms after the last spoken
    // line is already late enough.
    EXPECT_EQ(reporter.update(2'000'000, 10.0, t0 + milliseconds(1000)), 20);
    EXPECT_EQ(reporter.update(2'000'000, 10.0, t0 + milliseconds(3000)), std::nullopt); // no change
    // 2,099,999 microseconds is 20.99999 %, which has to be cut down to 20. Rounding would give
    // 21, a change, and the reporter would speak.
    EXPECT_EQ(reporter.update(2'099'999, 10.0, t0 + milliseconds(4000)), std::nullopt); // still 20 %
    EXPECT_EQ(reporter.update(12'000'000, 10.0, t0 + milliseconds(5000)), 100);          // clamped
}

TEST(ProgressReporter, SilentWithoutADuration)
{
    ProgressReporter reporter;
    // A negative duration stands for an unknown one, as FfmpegLog::durationSeconds() reports it,
    // and no percentage can be made from it.
    EXPECT_EQ(reporter.update(1'000'000, -1.0, Clock::time_point{}), std::nullopt);
}

// An output far past a tiny duration is done, not 0 %.
TEST(ProgressReporter, FarPastATinyDurationIsAHundred)
{
    ProgressReporter reporter;
    // About 1,000,000 s over 0.000001 s comes to some 10^14 %, which does not fit a 32-bit int.
    // The limit of 100 therefore has to be applied before the value is narrowed.
    EXPECT_EQ(reporter.update(999'999'999'999, 0.000001, Clock::time_point{}), 100);
}

TEST(FfmpegLog, ReadsTheInputsDuration)
{
    FfmpegLog log;
    log.addLine("[info] Input #0, avi, from 'file:/in/clip.avi':");
    log.addLine("[info]   Duration: 01:02:03.50, start: 0.000000, bitrate: 597 kb/s");
    // One hour, two minutes and 3.5 seconds: 3600 + 120 + 3.5 = 3723.5.
    EXPECT_DOUBLE_EQ(log.durationSeconds(), 3723.5);
    EXPECT_FALSE(log.durationEstimated());

    // Common number parsers accept "nan", "inf" and a minus sign, so a successful parse is not
    // enough for a duration to count.
    for (const char* line : {"[info]   Duration: N/A, bitrate: N/A", "[info]   Duration: 00:00:nan, start: 0",
                             "[info]   Duration: 00:00:inf, start: 0", "[info]   Duration: -1:00:00.00, start: 0"}) {
        // Each line gets a log of its own. In a shared one the second Duration line would make the
        // duration unknown by itself, and the later cases would pass without being tested.
        FfmpegLog unknown;
        unknown.addLine("[info] Input #0, avi, from 'file:/in/clip.avi':");
        unknown.addLine(line);
        // This also catches a NaN that slips through, since comparing NaN with 0.0 is false and
        // the expectation then fails.
        EXPECT_LT(unknown.durationSeconds(), 0.0) << line;
    }
}

// A file's tags reach the log: a title, a tag running over several lines
// (its later lines carry no prefix of FFmpeg's), a tag's name with a line
// break that copies FFmpeg's own lines. None of it is read as FFmpeg's.
TEST(FfmpegLog, TextAFileCarriesIsNeverFfmpegs)
{
    // The forged text comes in three shapes: a Duration inside a title's value, continuation lines
    // that start without a bracketed level, and a stream line indented by four spaces ahead of the
    // real Duration. The real Duration and streams follow with two spaces.
    FfmpegLog log;
    for (const char* line : {
             "[info] Input #0, mp3, from 'file:/in/episode.mp3':",
             "[info]   Metadata:",
             "[info]     title           : Episode 12 - Duration: 0:00:01.00",
             "[info]     comment         : first line",
             "                     : Duration: 00:00:01.00, start: 0.000000",
             "                     : [error] not FFmpeg's",
             "                     : [info]   Stream #0:5: Video: h264, 10x10",
             "[info]     Stream #0:0: Audio: forged by a tag's name, 8000 Hz, mono",
             "[info]   Duration: 00:20:00.00, start: 0.025057, bitrate: 64 kb/s",
             "[info]   Stream #0:0: Audio: mp3, 44100 Hz, stereo, fltp, 64 kb/s",
             "[info]   Stream #0:1: Video: png, rgb24(pc), 600x600, 90k tbn (attached pic)",
         })
        log.addLine(line);
    // The 20 minutes of the real line, 1200 s, and not the one second that the title and the
    // comment claim.
    EXPECT_DOUBLE_EQ(log.durationSeconds(), 1200.0);
    EXPECT_TRUE(log.errors().empty());
    // The forged 8000 Hz line would make this 2, and the attached PNG would make the count of
    // video streams below 1.
    EXPECT_EQ(log.inputAudioStreams(), 1);
    EXPECT_EQ(log.inputVideoStreams(), 0);
    EXPECT_EQ(log.inputAudioCodec(), "mp3");

    // A second line of FFmpeg's own shape (a tag's name with a line break
    // in it): which one is FFmpeg's cannot be told, so neither counts.
    log.addLine("[info]   Duration: 00:00:01.00, start: 0.000000, bitrate: 1 kb/s");
    // The duration was 1200 a moment ago and is unknown now, so a value read early can still be
    // withdrawn by a later line.
    EXPECT_LT(log.durationSeconds(), 0.0);
}

TEST(FfmpegLog, ReadsFfmpegsAccountOfTheSoundItWrote)
{
    // The length of the written sound is the encoded samples of the "Output stream" line divided
    // by the rate in the output's description. Neither line is enough alone.
    FfmpegLog log;
    for (const char* line : {
             "[info] Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'file:/in/late.mp4':",
             "[info]   Duration: 00:00:09.52, start: 0.000000, bitrate: 95 kb/s",
             "[mp3 @ 0x5566] [warning] Estimating duration from bitrate, this may be inaccurate",
             "[info] Output #0, mp3, to 'file:/out/.late.part-1-abcdef.mp3':",
             "[info]   Stream #0:0(und): Audio: mp3, 44100 Hz, mono, fltp, delay 1105 (default)",
             "[verbose]   Input stream #0:1 (audio): 411 packets read (71334 bytes); 410 frames decoded (419840 samples); ",
             "[verbose]   Output stream #0:0 (audio): 365 frames encoded (352800 samples); 366 packets muxed (76486 bytes); ",
         })
        log.addLine(line);
    EXPECT_EQ(log.outputFormat(), "mp3");
    // 352,800 samples / 44,100 Hz = 8.0 s. The decoded 419,840 samples and the input's 9.52 s
    // describe the source and must not be used here.
    EXPECT_DOUBLE_EQ(log.writtenSoundSeconds(), 8.0);
    // The warning comes after the Duration line and carries a component's prefix before its level,
    // yet it still marks the duration as an estimate.
    EXPECT_TRUE(log.durationEstimated());

    // Metadata and side data stand between the two streams here, and they must not end the
    // output's list, or the sound's rate would be missed.
    FfmpegLog video;
    for (const char* line : {
             "[info] Output #0, avi, to 'file:/out/.late.part-1-abcdef.avi':",
             "[info]   Metadata:",
             "[info]     ISFT            : Lavf59.27.100",
             "[info]   Stream #0:0(und): Video: mpeg4, 1 reference frame (FMP4 / 0x34504D46), yuv420p, 160x120, 29.97 fps",
             "[info]     Metadata:",
             "[info]       encoder         : Lavc59.37.100 mpeg4",
             "[info]     Side data:",
             "[info]       cpb: bitrate max/min/avg: 0/0/200000 buffer size: 0 vbv_delay: N/A",
             "[info]   Stream #0:1(und): Audio: mp3 (U[0][0][0] / 0x0055), 22050 Hz, mono, fltp, delay 1105 (default)",
             "[verbose]   Output stream #0:0 (video): 180 frames encoded; 180 packets muxed (175612 bytes); ",
             "[verbose]   Output stream #0:1 (audio): 232 frames encoded (133120 samples); 234 packets muxed (24451 bytes); ",
         })
        video.addLine(line);
    EXPECT_EQ(video.writtenPictures(), 180);
    // 133,120 samples / 22,050 Hz is about 6.037 s. The 180 frames of the video line belong to the
    // pictures and are kept apart from the sound's count.
    EXPECT_NEAR(video.writtenSoundSeconds(), 6.037, 0.001);

    // FFmpeg 4 (the Windows tool's) lists streams as deep as the file's tags.
    FfmpegLog older;
    // Streams stand four spaces deep here, like the forged line of the test above, but after the
    // Duration line instead of before it. The file names also hold a drive's colon and
    // backslashes.
    for (const char* line : {
             "[info] Input #0, mp3, from 'file:Z:\\in\\a.mp3':",
             "[info]   Metadata:",
             "[info]     title           : a",
             "[info]   Duration: 00:00:05.02, start: 0.025057, bitrate: 33 kb/s",
             "[info]     Stream #0:0: Audio: mp3, 22050 Hz, mono, fltp, 32 kb/s",
             "[info] Output #0, mp3, to 'file:Z:\\out\\.a.part-1-abcdef.mp3':",
             "[info]   Metadata:",
             "[info]     TSSE            : Lavf58.20.100",
             "[info]     Stream #0:0: Audio: mp3 (libmp3lame), 44100 Hz, stereo, fltp",
             "[verbose]   Output stream #0:0 (audio): 193 frames encoded (220500 samples); 194 packets muxed (80640 bytes); ",
         })
        older.addLine(line);
    // The output's stream line has the same form and depth as the input's; it must not raise this
    // count to 2.
    EXPECT_EQ(older.inputAudioStreams(), 1);
    EXPECT_EQ(older.outputSampleRate(), 44100);
    // 220,500 samples / 44,100 Hz = 5.0 s. Dividing by the input's 22,050 Hz would give 10 s.
    EXPECT_DOUBLE_EQ(older.writtenSoundSeconds(), 5.0);

    FfmpegLog noAccount;
    noAccount.addLine("[info] Output #0, mp3, to 'file:/out/a.mp3':");
    noAccount.addLine("[info]   Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp");
    // Without the closing account the length is unknown and so negative. A 0.0 would claim that
    // FFmpeg wrote no sound.
    EXPECT_LT(noAccount.writtenSoundSeconds(), 0.0);
}

TEST(FfmpegLog, ReasonIsTheFirstFatalElseTheFirstError)
{
    FfmpegLog log;
    log.addLine("[info] Stream mapping:");
    log.addLine("[h261 @ 0x55f4e929e340] [error] The specified picture size of 100x100 is not valid for the H.261 codec.");
    log.addLine("[error] Error initializing output stream 0:0 -- Error while opening encoder");
    // The first error names the cause and the second only its consequence. The component's prefix
    // and the level are cut from the reason.
    EXPECT_EQ(log.failureReason(), "The specified picture size of 100x100 is not valid for the H.261 codec.");
    log.addLine("[fatal] Unknown encoder 'nosuchcodec'  ");
    // The fatal line wins although two errors came before it, and the two blanks at its end are
    // trimmed.
    EXPECT_EQ(log.failureReason(), "Unknown encoder 'nosuchcodec'");
}

TEST(FfmpegLog, ReadsWhatTheSourceHolds)
{
    FfmpegLog log;
    // False until an "Input #0" line has been read, so a caller can tell a source that would not
    // open from one without streams.
    EXPECT_FALSE(log.inputOpened());
    // Four lines besides the real streams mention one: the title, the section heading, the mapping
    // "#0:0 -> #0:0" and the output's own stream. The real ones carry an id such as [0x1] and a
    // language between the number and the type, which the reader has to step over.
    for (const char* line : {
             "[info] Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'file:/in/song.m4a':",
             "[info]   Metadata:",
             "[info]     title           : Stream #0:9: Video: not a stream",
             "[info]   Duration: 00:00:01.50, start: 0.000000, bitrate: 146 kb/s",
             "[info]   Stream #0:0[0x1](und): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, stereo, fltp, 130 kb/s (default)",
             "[info]   Stream #0:1[0x0]: Video: mjpeg (Baseline), yuvj444p(pc), 96x96, 90k tbr, 90k tbn (attached pic)",
             "[info] Stream mapping:",
             "[info]   Stream #0:0 -> #0:0 (aac (native) -> mp3 (libmp3lame))",
             "[info] Output #0, mp3, to 'file:/out/.song.part-1.mp3':",
             "[info]   Stream #0:0: Audio: mp3, 44100 Hz, stereo, fltp",
         })
        log.addLine(line);
    EXPECT_TRUE(log.inputOpened());
    EXPECT_EQ(log.inputAudioStreams(), 1);
    EXPECT_EQ(log.inputVideoStreams(), 0); // the cover is no video
}

// FFmpeg 4.1 (the Windows tool's) marks no cover as attached: its
// description of an MP3 with a PNG cover reads like a sound with a picture.
// Only its word that the choice of pictures other than attached ones found
// none tells the cover apart; a real picture stays one.
TEST(FfmpegLog, FfmpegFoursUnmarkedCoverIsNoPictureOnceFfmpegSaysSo)
{
    // This description ends with a tag nested under the picture stream. The cases below add at
    // most one line after it.
    const char* const description[] = {
        "[info] Input #0, mp3, from 'cover.mp3':",
        "[info]   Metadata:",
        "[info]     encoder         : Lavf59.27.100",
        "[info]   Duration: 00:00:05.07, start: 0.050111, bitrate: 33 kb/s",
        "[info]     Stream #0:0: Audio: mp3, 22050 Hz, mono, fltp, 32 kb/s",
        "[info]     Stream #0:1: Video: png, 1 reference frame, rgb24(pc), 64x64 [SAR 1:1 DAR 1:1], 90k tbr, 90k tbn, 90k tbc",
        "[info]     Metadata:",
        "[info]       comment         : Other",
    };
    // "0:V:0?" without a match means there is no first real picture, and "0:V?" that there is none
    // at all, so both bring the count to 0. A missing "0:V:1?" still leaves room for one, and the
    // count stays 1.
    const struct {
        const char* line; // after the description; empty: none
        int pictures;
    } cases[] = {
        {"", 1},
        {"[verbose] Stream map '0:V:0?' matches no streams; ignoring.", 0},
        {"[verbose] Stream map '0:V?' matches no streams; ignoring.", 0},
        // The second such picture missing says nothing of the first.
        {"[verbose] Stream map '0:V:1?' matches no streams; ignoring.", 1},
        // Another input's, or not FFmpeg's own line.
        {"[verbose] Stream map '1:V:0?' matches no streams; ignoring.", 1},
        {"[info]       title           : [verbose] Stream map '0:V:0?' matches no streams; ignoring.", 1},
    };
    for (const auto& c : cases) {
        FfmpegLog log;
        for (const char* line : description)
            log.addLine(line);
        if (*c.line)
            log.addLine(c.line);
        // The mapping follows in each case, so the count has to hold after the description of the
        // input has ended.
        log.addLine("[info] Stream mapping:");
        log.addLine("[info]   Stream #0:0 -> #0:0 (mp3 (mp3float) -> mp3 (libmp3lame))");
        EXPECT_EQ(log.inputAudioStreams(), 1) << c.line;
        EXPECT_EQ(log.inputVideoStreams(), c.pictures) << c.line;
        // The codec has to go together with the count: once the cover is ruled out, no "png" may
        // remain for a caller to find.
        EXPECT_EQ(log.inputVideoCodec(), c.pictures ? "png" : "") << c.line;
    }
}

// A copy taken in the middle of a description reads on into itself.
TEST(FfmpegLog, ACopyReadsOnIntoItself)
{
    FfmpegLog log;
    log.addLine("[info] Input #0, wav, from 'file:/in/a.wav':");
    log.addLine("[info]   Duration: 00:00:02.00, bitrate: 1411 kb/s");
    // The copy is taken after the Duration line, before any stream. Where it stands in the
    // description must be state of its own: a pointer into the original would send the stream line
    // to the wrong log or lose it.
    const FfmpegLog copy = [&] {
        FfmpegLog c = log;
        c.addLine("[info]   Stream #0:0: Audio: pcm_s16le, 44100 Hz, stereo, s16, 1411 kb/s");
        return c;
    }();
    EXPECT_EQ(copy.inputAudioStreams(), 1);
    EXPECT_EQ(copy.inputSampleRate(), 44100);
    // The line given to the copy must not show in the original.
    EXPECT_EQ(log.inputAudioStreams(), 0);
}

// A file that is not FFmpeg's first input is read from its own description;
// the conversion's own output description says what was asked for.
TEST(FfmpegLog, ReadsTheSoundOfTheDescribedInputAndOfTheOutput)
{
    // The argument chooses the input whose description the input getters report. The other tests
    // leave it out and read input 0.
    FfmpegLog readBack(1);
    // Input #0 and the output each hold a sound too, mono at 8000 Hz and at 5512 Hz. Mixing them
    // in would change the stream count, the rate or the channels expected below.
    for (const char* line : {
             "[info] Input #0, data, from 'pipe:0':",
             "[info]   Duration: N/A, bitrate: N/A",
             "[info]   Stream #0:0: Data: none",
             "[info]   Stream #0:1: Audio: pcm_u8, 8000 Hz, mono, u8, 64 kb/s",
             "[info] Input #1, flv, from 'file:/out/.clip.part-1.flv':",
             "[info]   Duration: 00:00:02.90, start: 0.000000, bitrate: 1 kb/s",
             "[info]   Stream #1:0: Video: flv1, yuv420p, 352x288, 25 fps",
             "[info]   Stream #1:1: Audio: pcm_s16le, 5512 Hz, 5.1(side), s16, 88 kb/s",
             "[info] Output #0, null, to 'pipe:':",
             "[info]   Stream #0:0: Audio: pcm_s16le, 5512 Hz, mono, s16",
         })
        readBack.addLine(line);
    EXPECT_EQ(readBack.inputFormat(), "flv");
    EXPECT_DOUBLE_EQ(readBack.durationSeconds(), 2.9);
    EXPECT_EQ(readBack.inputVideoStreams(), 1);
    EXPECT_EQ(readBack.inputAudioStreams(), 1);
    EXPECT_EQ(readBack.inputSampleRate(), 5512);
    // 5.1 means five channels and one more, so 6; the "(side)" after it adds nothing.
    EXPECT_EQ(readBack.inputChannels(), 6);

    // A layout is a name, a plain count or two numbers to add: 7.1 gives 8 and 22.2 gives 24. One
    // that cannot be read gives 0.
    const struct {
        const char* layout;
        int channels;
    } layouts[] = {{"mono", 1}, {"stereo", 2}, {"3 channels", 3}, {"quad(side)", 4}, {"7.1(wide)", 8},
                   {"22.2", 24}, {"unknown", 0}};
    for (const auto& l : layouts) {
        FfmpegLog conversion;
        conversion.addLine("[info] Output #0, wav, to 'file:/out/.a.part-1.wav':");
        conversion.addLine(std::string("[info]   Stream #0:0: Audio: pcm_s16le, 44100 Hz, ") + l.layout + ", s16");
        EXPECT_EQ(conversion.outputSampleRate(), 44100) << l.layout;
        EXPECT_EQ(conversion.outputChannels(), l.channels) << l.layout;
        // The line has the form of an input's stream, but it follows an "Output" line, so no input
        // stream may be counted.
        EXPECT_EQ(conversion.inputAudioStreams(), 0) << l.layout;
    }
}

TEST(FfmpegLog, TellsWhoReportedAnError)
{
    FfmpegLog log;
    log.addLine("[flv @ 0x55f58c832d00] [error] FLV does not support sample rate 48000");
    log.addLine("[error] file:/in/readme.txt: Invalid data found when processing input");
    log.addLine("[libmp3lame @ 0x55] [info] not an error");
    EXPECT_TRUE(log.hasErrorFrom("flv"));
    // libmp3lame did speak, but only at the info level.
    EXPECT_FALSE(log.hasErrorFrom("libmp3lame"));
    // The second line has no component in front. An empty name must not match it.
    EXPECT_FALSE(log.hasErrorFrom(""));
    EXPECT_TRUE(log.hasErrorAbout("file:/in/readme.txt"));
    // The name has to match in full. This one is only the beginning of the name in the log.
    EXPECT_FALSE(log.hasErrorAbout("file:/in/readme"));
    EXPECT_FALSE(log.hasErrorMentioning("file:/out/.a.part-1.wav"));
    log.addLine("[error] Error writing trailer of file:/out/.a.part-1.wav: No space left on device");
    EXPECT_TRUE(log.hasErrorMentioning("file:/out/.a.part-1.wav"));
    // The file's name stands in the middle of the message. hasErrorAbout() wants it at the start,
    // hasErrorMentioning() finds it anywhere.
    EXPECT_FALSE(log.hasErrorAbout("file:/out/.a.part-1.wav"));
}

TEST(ProgressFeed, FollowsOutTime)
{
    ProgressFeed feed;
    // The splitter's callback holds a reference to the feed, so the feed is declared first and
    // outlives it.
    LineSplitter splitter([&](const std::string& line) { feed.addLine(line); });
    const std::string block = "frame=30\nout_time_us=N/A\nout_time_us=1021678\nout_time_ms=5\nprogress=continue\n";
    // "frame=30" and its line end take 9 bytes and "out_time_us" 11, so the cut falls just before
    // "=N/A", within a line. The splitter has to keep the first part until the rest arrives.
    splitter.feed(block.data(), 20); // lines may arrive cut anywhere
    splitter.feed(block.data() + 20, block.size() - 20);
    // The N/A before the number is skipped, and the 5 of out_time_ms after it must not replace the
    // value.
    EXPECT_EQ(feed.outputMicroseconds(), 1021678);
}

} // namespace

// The source's picture size and rate, for the window's details: the part of
// the stream's list that is WxH (never a codec tag or a ratio), and its fps,
// else its tbr; a cover picture is no picture of the source.
TEST(FfmpegLogTest, ReadsThePicturesSizeAndRate)
{
    // The codec tags, such as 0x34504D46, also have digits on both sides of an x. In the rate a
    // "k" stands for a thousand, so "1k tbr" is 1000. A cover leaves all three values at 0.
    const struct {
        const char* stream;
        int width;
        int height;
        double rate;
    } cases[] = {
        {"[info]   Stream #0:0(und): Video: h264 (High) (avc1 / 0x31637661), yuv420p(progressive), 1280x720 [SAR 1:1 "
         "DAR 16:9], 2014 kb/s, 29.97 fps, 29.97 tbr, 30k tbn (default)",
         1280, 720, 29.97},
        {"[info]   Stream #0:0: Video: mpeg4 (Simple Profile) (FMP4 / 0x34504D46), yuv420p, 400x300 [SAR 1:1 DAR 4:3], "
         "25 tbr, 25 tbn",
         400, 300, 25},
        {"[info]   Stream #0:0: Video: rawvideo (Y800 / 0x30303859), gray, 64x48, 1k tbr, 1k tbn", 64, 48, 1000},
        {"[info]   Stream #0:1: Video: png, rgba(pc), 96x96, 90k tbr, 90k tbn (attached pic)", 0, 0, 0},
    };
    for (const auto& c : cases) {
        // All cases share the same three expectations, so the trace adds the stream's line to a
        // failure message.
        SCOPED_TRACE(c.stream);
        FfmpegLog log;
        log.addLine("[info] Input #0, matroska,webm, from 'file:/in/clip.mkv':");
        log.addLine("[info]   Duration: 00:00:10.00, start: 0.000000, bitrate: 597 kb/s");
        log.addLine(c.stream);
        EXPECT_EQ(log.inputWidth(), c.width);
        EXPECT_EQ(log.inputHeight(), c.height);
        EXPECT_DOUBLE_EQ(log.inputFrameRate(), c.rate);
    }
}
