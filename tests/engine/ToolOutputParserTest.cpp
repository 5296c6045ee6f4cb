// The tool's status lines read out of its output in pieces cut anywhere.
#include "engine/ToolOutputParser.h"
#include "support/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the tool may print: its own lines among others, a reason with
// multi-byte letters, and a last line that the end of the output ends.
const std::string kOutput = "log: starting\nprogress 7\nprogress 42\r\nlog: progress 99\n"
                            "error: Der Ordner «Ziel» ist voll\nprogress 100";
// Must stay equal to the text after "error: " in kOutput, since knownAfter reports this constant
// and does not cut the reason out of the line.
const std::string kReason = "Der Ordner «Ziel» ist voll";

// What a reader must know after the first `length` bytes: only lines whose
// newline has arrived count.
struct Known {
    // -1 stands for no figure yet, as in a parser that has read nothing.
    int progress;
    std::string reason;
};

// Works out the expected answer without the parser, by walking the ended lines of kOutput. The
// first newline is byte 13 and the one after "progress 7" is byte 24, so 24 bytes still give -1
// and 25 bytes give 7. The final "progress 100" has no newline and is never reached here; the
// tests check it after finish().
Known knownAfter(std::size_t length)
{
    Known known{-1, {}};
    std::size_t start = 0;
    for (std::size_t nl; (nl = kOutput.find('\n', start)) != std::string::npos && nl < length; start = nl + 1) {
        const std::string line = kOutput.substr(start, nl - start);
        // Whole lines are compared, so "log: progress 99" gives no figure. The split is at the
        // newline alone, which is why the 42 line still carries its "\r".
        if (line == "progress 7")
            known.progress = 7;
        else if (line == "progress 42\r")
            known.progress = 42;
        else if (line.rfind("error: ", 0) == 0)
            known.reason = kReason;
    }
    return known;
}

void feed(ToolOutputParser& parser, const std::string& text)
{
    parser.feed(text.data(), text.size());
}

} // namespace

TEST(ToolOutputParserTest, TwoReadsCutAtEveryPositionGiveNoWrongFigureOrReason)
{
    // Both ends are included, so the first or the second read may be empty.
    for (std::size_t cut = 0; cut <= kOutput.size(); ++cut) {
        SCOPED_TRACE(cut);
        ToolOutputParser parser;
        feed(parser, kOutput.substr(0, cut));
        const Known known = knownAfter(cut);
        EXPECT_EQ(parser.progress(), known.progress);
        EXPECT_EQ(parser.reason(), known.reason);

        feed(parser, kOutput.substr(cut));
        EXPECT_EQ(parser.progress(), 42); // the last line is not ended yet
        // Ends the output, which turns the pending "progress 100" into a line that counts.
        parser.finish();
        EXPECT_EQ(parser.progress(), 100);
        EXPECT_EQ(parser.reason(), kReason);
    }
}

TEST(ToolOutputParserTest, ThreeReadsCutAtEveryPairOfPositions)
{
    for (std::size_t first = 0; first <= kOutput.size(); ++first) {
        // Starting at `first` makes the middle piece empty once for each first cut. What is known
        // depends on the second cut alone, wherever the first one fell.
        for (std::size_t second = first; second <= kOutput.size(); ++second) {
            ToolOutputParser parser;
            feed(parser, kOutput.substr(0, first));
            feed(parser, kOutput.substr(first, second - first));
            const Known known = knownAfter(second);
            // ASSERT rather than EXPECT: the pairs grow with the square of the text's length, and
            // one fault could otherwise print a failure for a great many of them.
            ASSERT_EQ(parser.progress(), known.progress) << first << " " << second;
            ASSERT_EQ(parser.reason(), known.reason) << first << " " << second;
            feed(parser, kOutput.substr(second));
            parser.finish();
            ASSERT_EQ(parser.progress(), 100) << first << " " << second;
            ASSERT_EQ(parser.reason(), kReason) << first << " " << second;
        }
    }
}

// Each multi-byte letter of the reason arrives in separate reads here, so the parser has to join
// bytes and not whole letters.
TEST(ToolOutputParserTest, OneByteAtATime)
{
    ToolOutputParser parser;
    for (std::size_t i = 0; i < kOutput.size(); ++i) {
        parser.feed(&kOutput[i], 1);
        const Known known = knownAfter(i + 1);
        ASSERT_EQ(parser.progress(), known.progress) << i;
        ASSERT_EQ(parser.reason(), known.reason) << i;
    }
    parser.finish();
    EXPECT_EQ(parser.progress(), 100);
}

TEST(ToolOutputParserTest, OnlyWellFormedLinesCount)
{
    struct Row {
        const char* line;
        int progress;       // after "progress 5" and this line
        const char* reason; // after this line
    };
    // A figure counts from 0 to 100, with blanks around it allowed, but not with a sign, leading
    // zeros or trailing letters. The keyword must start the line in lower case. For a reason the
    // blank after the colon may be missing, but some text must remain once the blanks and "\r" at
    // its ends are gone.
    const Row rows[] = {
        {"progress 0", 0, ""},
        {"progress 100", 100, ""},
        {"progress  63 ", 63, ""},
        {"progress 101", 5, ""},
        {"progress -1", 5, ""},
        {"progress 4x", 5, ""},
        {"progress 0042", 5, ""},
        {"progress 99999999999999999999", 5, ""},
        {"progress ", 5, ""},
        {"progress", 5, ""},
        {"Progress 50", 5, ""},
        {" progress 50", 5, ""},
        {"log: progress 50", 5, ""},
        {"log: error: not ours", 5, ""},
        {"errors: not ours", 5, ""},
        {"error:", 5, ""},
        {"error:    ", 5, ""},
        {"error:no blank", 5, "no blank"},
        {"error:  the disk is full \r", 5, "the disk is full"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ToolOutputParser parser;
        // The leading 5 tells a refused line from an accepted one: "progress 101" leaves 5, while
        // "progress 0" replaces it with 0.
        feed(parser, std::string("progress 5\n") + row.line + "\n");
        EXPECT_EQ(parser.progress(), row.progress);
        EXPECT_EQ(parser.reason(), row.reason);
    }
}

TEST(ToolOutputParserTest, TheLatestReasonWinsAndResetForgetsEverything)
{
    ToolOutputParser parser;
    feed(parser, "error: first\nprogress 30\nerror: second\n");
    EXPECT_EQ(parser.reason(), "second");
    EXPECT_EQ(parser.progress(), 30);

    feed(parser, "progress 8"); // unfinished when the next run starts
    parser.reset();
    EXPECT_EQ(parser.progress(), -1);
    EXPECT_EQ(parser.reason(), "");
    // Had the unfinished "progress 8" outlived the reset, this would complete it to "progress 80".
    feed(parser, "0\n");
    EXPECT_EQ(parser.progress(), -1) << "a piece of the previous run's line";
}

// A conversion that put its file in place with problems says what they are.
TEST(ToolOutputParserTest, AProblemIsKeptApartFromAReason)
{
    ToolOutputParser parser;
    // The problem's text holds colons itself, so only the first one on the line separates keyword
    // from text.
    feed(parser, "progress 100\nlog: read back 0:09.56\nproblem: the source ends at 0:09.56 of 0:20.00: it may be cut off\n");
    EXPECT_EQ(parser.problem(), "the source ends at 0:09.56 of 0:20.00: it may be cut off");
    EXPECT_EQ(parser.reason(), "");
    // Neither line matches: one has a longer keyword, the other starts with a blank. The earlier
    // problem must stay as it was.
    feed(parser, "problems: not one\n problem: nor this\n");
    EXPECT_EQ(parser.problem(), "the source ends at 0:09.56 of 0:20.00: it may be cut off");
    parser.reset();
    EXPECT_EQ(parser.problem(), "");
}

TEST(ToolOutputParserTest, AnOverLongLineIsBounded)
{
    ToolOutputParser parser;
    std::string longReason;
    while (longReason.size() < 3 * ToolOutputParser::kMaxLineBytes)
        longReason += "é"; // two bytes: the cut may fall inside one
    // One extra byte in front shifts all the two-byte letters, so a cut at a fixed byte falls
    // between letters in one pass and inside a letter in the other.
    for (const std::size_t odd : {0, 1}) {
        SCOPED_TRACE(odd);
        const std::string text = "error: " + std::string(odd, 'x') + longReason + "\nprogress 9\n";
        // In pieces that do not line up with the bound.
        for (std::size_t at = 0; at < text.size(); at += 1000)
            feed(parser, text.substr(at, 1000));
        // The line after an over-long one is read as usual, so the excess is skipped up to its
        // newline and not taken for new lines.
        EXPECT_EQ(parser.progress(), 9);
        EXPECT_LE(parser.reason().size(), ToolOutputParser::kMaxLineBytes);
        // Allows for the dots and a dropped half letter, but not for losing much more than the
        // bound demands.
        EXPECT_GT(parser.reason().size(), ToolOutputParser::kMaxLineBytes - 16);
        EXPECT_TRUE(isUtf8(parser.reason()));
        // The start of the text is what is kept: the extra byte, if there is one, and two letters
        // of two bytes each.
        EXPECT_EQ(parser.reason().substr(0, odd + 4), std::string(odd, 'x') + "éé");
        EXPECT_EQ(parser.reason().substr(parser.reason().size() - 3), "...");
    }

    // A figure at the end of an over-long line is no figure.
    feed(parser, "progress " + std::string(2 * ToolOutputParser::kMaxLineBytes, ' ') + "77\n");
    EXPECT_EQ(parser.progress(), 9);
}

TEST(ToolOutputParserTest, LogLinesAreKeptInOrderTheLatestOnesWithinBounds)
{
    ToolOutputParser parser;
    // Cut at every position: a line counts once its end has come.
    for (std::size_t cut = 0; cut <= kOutput.size(); ++cut) {
        // Without the reset, the log lines of earlier cuts would still be in the list compared
        // below.
        parser.reset();
        feed(parser, kOutput.substr(0, cut));
        feed(parser, kOutput.substr(cut));
        parser.finish();
        ASSERT_EQ(std::vector<std::string>(parser.log().begin(), parser.log().end()),
                  (std::vector<std::string>{"starting", "progress 99"}))
            << cut;
    }

    parser.reset();
    const std::size_t lines = ToolOutputParser::kMaxLogLines + 250;
    for (std::size_t i = 0; i < lines; ++i)
        feed(parser, "log: line " + std::to_string(i) + "\nprogress 3\n");
    ASSERT_EQ(parser.log().size(), ToolOutputParser::kMaxLogLines);
    EXPECT_EQ(parser.log().front(), "line 250");
    EXPECT_EQ(parser.log().back(), "line " + std::to_string(lines - 1));
    EXPECT_EQ(parser.logLinesDropped(), 250u);

    // One line past the line bound, and one past the log's own, shorter one.
    std::string letters;
    while (letters.size() < 2 * ToolOutputParser::kMaxLineBytes)
        letters += "é";
    // The log is already full here, so each line pushes out the oldest one and back() is the line
    // just fed.
    for (const std::size_t size : {ToolOutputParser::kMaxLogLineBytes + 7, letters.size()}) {
        feed(parser, "log: x" + letters.substr(0, size) + "\n");
        const std::string& kept = parser.log().back();
        // The bound covers the closing dots too, so the text itself is cut a little shorter.
        EXPECT_LE(kept.size(), ToolOutputParser::kMaxLogLineBytes);
        EXPECT_GT(kept.size(), ToolOutputParser::kMaxLogLineBytes - 16);
        EXPECT_TRUE(isUtf8(kept));
        EXPECT_EQ(kept.substr(kept.size() - 3), "...");
    }

    parser.reset();
    EXPECT_TRUE(parser.log().empty());
    // The count of dropped lines belongs to one run and starts again with the log.
    EXPECT_EQ(parser.logLinesDropped(), 0u);
}
