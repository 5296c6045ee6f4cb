/*
 * Matches English status lines against known texts and rebuilds them in the user's language, each
 * known text serving both as regular expression and as translation key. The two tables go through
 * patternsOf, which compiles and sorts them, because translatedBy stops at the first pattern that
 * matches. What a whole text captures is then tried against the table of parts, so a channel count
 * inside a longer sentence is translated as well. filledIn puts the pieces back into the
 * translated form. The compiled patterns are built once and shared by later calls, while the
 * translation is looked up on each call.
 */
#include "ReasonText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// Whole texts. %1..%9 stand for any text, %n for a count (its plural forms).
const char* const kKnown[] = {
    // The converter.
    QT_TRANSLATE_NOOP("ReasonText", "No source filename defined"),
    QT_TRANSLATE_NOOP("ReasonText", "No destination filename defined"),
    QT_TRANSLATE_NOOP("ReasonText", "Unable to locate %1"),
    QT_TRANSLATE_NOOP("ReasonText", "Unable to start %1"),
    QT_TRANSLATE_NOOP("ReasonText", "The conversion tool ended with code %1"),
    QT_TRANSLATE_NOOP("ReasonText", "The conversion tool was ended by signal %1"),
    QT_TRANSLATE_NOOP("ReasonText", "The conversion tool closed its output before it ended"),
    QT_TRANSLATE_NOOP("ReasonText", "Error: %1 is not defined."),
    QT_TRANSLATE_NOOP("ReasonText", "Not Supported"),
    // The window and the batch.
    QT_TRANSLATE_NOOP("ReasonText", "Stop was pressed before the conversion was finished"),
    QT_TRANSLATE_NOOP("ReasonText", "Skipped: %1 is already there"),
    QT_TRANSLATE_NOOP("ReasonText", "Saved as \"%1\": \"%2\" is already there"),
    QT_TRANSLATE_NOOP("ReasonText", "Saved as \"%1\": another file of this batch is saved as \"%2\""),
    QT_TRANSLATE_NOOP("ReasonText", "the folder %1 does not exist"),
    QT_TRANSLATE_NOOP("ReasonText", "files cannot be written to the folder %1"),
    QT_TRANSLATE_NOOP("ReasonText", "%1 is the installed program's own folder"),
    QT_TRANSLATE_NOOP("ReasonText", "%1 is a file, not a folder"),
    QT_TRANSLATE_NOOP("ReasonText", "The disk of %1 is full: %2 free. The batch is stopped; the file being converted was not kept."),
    // The tool: why a conversion failed.
    QT_TRANSLATE_NOOP("ReasonText", "source file not found"),
    QT_TRANSLATE_NOOP("ReasonText", "the source is a folder, not a file"),
    QT_TRANSLATE_NOOP("ReasonText", "no permission to read the source file"),
    QT_TRANSLATE_NOOP("ReasonText", "cannot read the source file"),
    QT_TRANSLATE_NOOP("ReasonText", "the output folder does not exist"),
    QT_TRANSLATE_NOOP("ReasonText", "the output folder is a file, not a folder"),
    QT_TRANSLATE_NOOP("ReasonText", "the output folder cannot be written"),
    QT_TRANSLATE_NOOP("ReasonText", "ffmpeg ended unexpectedly"),
    QT_TRANSLATE_NOOP("ReasonText", "the disk is full"),
    QT_TRANSLATE_NOOP("ReasonText", "the output file could not be written to its end"),
    QT_TRANSLATE_NOOP("ReasonText", "the source is not a sound or video file, or it is damaged"),
    QT_TRANSLATE_NOOP("ReasonText", "the source has no sound"),
    QT_TRANSLATE_NOOP("ReasonText", "the source has no video"),
    QT_TRANSLATE_NOOP("ReasonText", "the source has no sound or video"),
    QT_TRANSLATE_NOOP("ReasonText", "the chosen extension cannot be used"),
    QT_TRANSLATE_NOOP("ReasonText", "the codec or the file type cannot be used with these settings"),
    QT_TRANSLATE_NOOP("ReasonText", "the video codec cannot be used with these settings"),
    QT_TRANSLATE_NOOP("ReasonText", "the audio codec cannot be used with these settings"),
    QT_TRANSLATE_NOOP("ReasonText", "the file type cannot take these codecs or settings"),
    QT_TRANSLATE_NOOP("ReasonText", "the conversion failed partway through the file"),
    QT_TRANSLATE_NOOP("ReasonText", "the chosen codec or extension cannot be used"),
    QT_TRANSLATE_NOOP("ReasonText", "the conversion gave an empty file"),
    QT_TRANSLATE_NOOP("ReasonText", "the output cannot be read back"),
    QT_TRANSLATE_NOOP("ReasonText", "the output has no video"),
    QT_TRANSLATE_NOOP("ReasonText", "the output has no sound"),
    QT_TRANSLATE_NOOP("ReasonText", "the output has no sound or video"),
    QT_TRANSLATE_NOOP("ReasonText", "the output holds %1 of %2"),
    QT_TRANSLATE_NOOP("ReasonText", "the output's sound plays at %1 Hz instead of %2 Hz"),
    QT_TRANSLATE_NOOP("ReasonText", "the output's sound has %1 instead of %2"),
    QT_TRANSLATE_NOOP("ReasonText", "the output is damaged"),
    QT_TRANSLATE_NOOP("ReasonText", "the output does not decode cleanly"),
    QT_TRANSLATE_NOOP("ReasonText", "the converted file cannot be put in the output folder"),
    QT_TRANSLATE_NOOP("ReasonText", "conversion stopped"),
    QT_TRANSLATE_NOOP("ReasonText", "ffmpeg not found beside the tool or on PATH"),
    QT_TRANSLATE_NOOP("ReasonText", "destination is a folder: %1"),
    QT_TRANSLATE_NOOP("ReasonText", "destination is the source file: %1"),
    QT_TRANSLATE_NOOP("ReasonText", "destination exists and -y was not given: %1"),
    QT_TRANSLATE_NOOP("ReasonText", "no container format can write %1 files"),
    QT_TRANSLATE_NOOP("ReasonText", "no encoder for video codec %1"),
    QT_TRANSLATE_NOOP("ReasonText", "no encoder for audio codec %1"),
    QT_TRANSLATE_NOOP("ReasonText", "%1 video cannot go into %2"),
    QT_TRANSLATE_NOOP("ReasonText", "%1 audio cannot go into %2"),
    QT_TRANSLATE_NOOP("ReasonText", "invalid value for %1: '%2'"),
    QT_TRANSLATE_NOOP("ReasonText", "unknown option %1"),
    QT_TRANSLATE_NOOP("ReasonText", "unexpected argument '%1'"),
    QT_TRANSLATE_NOOP("ReasonText", "no source file given"),
    QT_TRANSLATE_NOOP("ReasonText", "no source file given after -i"),
    QT_TRANSLATE_NOOP("ReasonText", "no destination file given"),
    QT_TRANSLATE_NOOP("ReasonText", "cannot write beside %1: %2"),
    QT_TRANSLATE_NOOP("ReasonText", "cannot write %1: %2"),
    // The tool: a source cut off or damaged.
    QT_TRANSLATE_NOOP("ReasonText", "the source ends at %1 of %2: it may be cut off"),
    QT_TRANSLATE_NOOP("ReasonText", "the source is damaged at %1: some pictures may be broken"),
    QT_TRANSLATE_NOOP("ReasonText", "the source is damaged at %1: some of its sound may be broken"),
    QT_TRANSLATE_NOOP("ReasonText", "the source is damaged at %1: parts of it may be missing"),
    // The tool's lines in an entry's log.
    QT_TRANSLATE_NOOP("ReasonText", "read back %1 video and %2 sound streams, %3 of %4 written, %5 Hz, %6 ch"),
    QT_TRANSLATE_NOOP("ReasonText", "read back %1 video and %2 sound streams, %3 of %4 written"),
    QT_TRANSLATE_NOOP("ReasonText", "read back %1 video and %2 sound streams, %3, %4 Hz, %5 ch"),
    QT_TRANSLATE_NOOP("ReasonText", "read back %1 video and %2 sound streams, %3"),
    QT_TRANSLATE_NOOP("ReasonText", "sound written at %1 Hz instead of %2 Hz: the file type plays %3 Hz at another speed"),
    QT_TRANSLATE_NOOP("ReasonText", "sound written with %1 instead of %2: the file type reads it back so"),
    QT_TRANSLATE_NOOP("ReasonText", "sound written with %1: the file type reads it back so"),
    QT_TRANSLATE_NOOP("ReasonText", "ffmpeg found in the source: %1"),
    QT_TRANSLATE_NOOP("ReasonText", "ffmpeg read the source up to %1 of the %2 it states"),
    QT_TRANSLATE_NOOP("ReasonText", "ffmpeg was killed"),
    QT_TRANSLATE_NOOP("ReasonText", "ffmpeg exited with status %1"),
    QT_TRANSLATE_NOOP("ReasonText", "ffmpeg wrote no data"),
};

// Parts a whole text's variable part may be: translated in their place.
const char* const kParts[] = {
    QT_TRANSLATE_NOOP("ReasonText", "1 channel"),
    QT_TRANSLATE_N_NOOP("ReasonText", "%n channels"),
    QT_TRANSLATE_NOOP("ReasonText", "no duration"),
    QT_TRANSLATE_NOOP("ReasonText", "the %1 format"),
    QT_TRANSLATE_NOOP("ReasonText", "a %1 file"),
    QT_TRANSLATE_N_NOOP("ReasonText", "%n bytes"),
    QT_TRANSLATE_NOOP("ReasonText", "%1 KB"),
    QT_TRANSLATE_NOOP("ReasonText", "%1 MB"),
    QT_TRANSLATE_NOOP("ReasonText", "%1 GB"),
    QT_TRANSLATE_NOOP("ReasonText", "%1 TB"),
};

// One table text made ready for matching. "%n channels" gets the places {0}, "invalid value for
// %1: '%2'" gets {1, 2}, and a text without placeholders gets an empty list, which is how the sort
// recognises fixed texts.
struct Pattern {
    // Points at the literal in the table and is handed to translate() as the key, so it must stay
    // the exact English source text.
    const char* text;
    QRegularExpression match;
    std::vector<int> places; // for each capture: 0 for %n, else the number of its %
};

// The pattern is the English text itself: its fixed words as they stand,
// a count for %n, anything for %1..%9.
Pattern patternOf(const char* text)
{
    // Takes a single digit after the %, so a text can number its parts up to nine; "%10" would be
    // read as %1 followed by a 0.
    static const QRegularExpression placeholder(QStringLiteral("%([1-9n])"));
    const QString source = QString::fromUtf8(text);
    Pattern pattern{text, {}, {}};
    QString expression = QStringLiteral("^");
    // End of the last placeholder handled. The fixed words from here to the next one still have to
    // be copied.
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        // Escaping keeps punctuation literal, such as the full stop that ends "Error: %1 is not
        // defined.". It also stops parentheses in a text from adding captures, which would shift
        // the numbering that places depends on.
        expression += QRegularExpression::escape(source.mid(from, found.capturedStart() - from));
        const QChar which = found.captured(1).at(0);
        // A part needs at least one character, so "Unable to locate " with nothing after it stays
        // unknown. The lazy form ends a part at the first spot where the rest of the pattern fits;
        // the closing $ makes a part that stands last run to the end of the line.
        expression += which == QLatin1Char('n') ? QStringLiteral("(\\d+)") : QStringLiteral("(.+?)");
        pattern.places.push_back(which == QLatin1Char('n') ? 0 : which.digitValue());
        from = found.capturedEnd();
    }
    // Adds the words after the last placeholder, or the whole text if it has none. The $ rejects
    // lines that only begin like a known one: "the source has no sound" must not match "the source
    // has no sound or video".
    expression += QRegularExpression::escape(source.mid(from)) + QStringLiteral("$");
    pattern.match.setPattern(expression);
    // Lets the dot match line breaks too, so no character in a captured name can make the match
    // fail.
    pattern.match.setPatternOptions(QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// Compiles a table and returns it in the order it has to be tried. The position in the result is
// the priority, so a text added anywhere in a table finds its place here.
std::vector<Pattern> patternsOf(const char* const* texts, std::size_t count)
{
    std::vector<Pattern> patterns;
    patterns.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        patterns.push_back(patternOf(texts[i]));
    // Fixed texts first: "the output folder is a file, not a folder" is not
    // "%1 is a file, not a folder". Then the texts with more parts, and of
    // those the ones with more fixed words: a shorter text's last part would
    // swallow the rest of a longer one ("read back %1 video and %2 sound
    // streams, %3" is also the start of the line that goes on with its rate,
    // "cannot write %1: %2" also reads "cannot write beside %1: %2").
    const auto fixedLength = [](const Pattern& p) { return std::strlen(p.text) - 2 * p.places.size(); };
    // Each step of the comparison counts only when the one before it ties. The sort is stable, so
    // texts equal in all three keep their table order.
    std::stable_sort(patterns.begin(), patterns.end(), [&](const Pattern& a, const Pattern& b) {
        const bool aFixed = a.places.empty();
        const bool bFixed = b.places.empty();
        if (aFixed != bFixed)
            return aFixed;
        // Among the "read back" texts this gives the order six, five, four and three parts, so the
        // one ending in a bare %3 is tried last.
        if (a.places.size() != b.places.size())
            return a.places.size() > b.places.size();
        // Each placeholder is two characters long, which fixedLength takes off. "cannot write
        // beside %1: %2" keeps 26 - 4 = 22 and "cannot write %1: %2" keeps 19 - 4 = 15, so the
        // longer text is tried first.
        return fixedLength(a) > fixedLength(b);
    });
    return patterns;
}

// %1..%9 of a translation replaced in one pass: a part that holds a % itself
// (a file name) stays as it is.
QString filledIn(const QString& form, const QStringList& parts)
{
    QString out;
    out.reserve(form.size());
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar c = form.at(i);
        // The length test comes first so that a % at the very end is copied and nothing is read
        // past the text. A % before anything but 1 to 9 is copied as well.
        if (c == QLatin1Char('%') && i + 1 < form.size() && form.at(i + 1) >= QLatin1Char('1')
            && form.at(i + 1) <= QLatin1Char('9')) {
            const int place = form.at(i + 1).digitValue();
            // A number with no part to match stays as written: with two parts, %3 remains %3. The
            // number picks the part, so a translation may use %2 before %1 or repeat one.
            if (place <= parts.size()) {
                out += parts.at(place - 1);
                // Passes the digit; the loop's own step then moves on to the character after it.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Translates one line by the first pattern that fits, or returns it unchanged. "the output's sound
// has 1 channel instead of 2 channels" captures "1 channel" and "2 channels"; the first is a fixed
// part, the second matches "%n channels" with a count of 2, and both go translated into the
// sentence. Pass null for parts to leave captures as they are, and null for known if the outcome
// does not matter.
QString translatedBy(const std::vector<Pattern>& patterns, const std::vector<Pattern>* parts, const QString& line,
                     bool* known)
{
    for (const Pattern& pattern : patterns) {
        const QRegularExpressionMatch found = pattern.match.match(line);
        if (!found.hasMatch())
            continue;
        // -1 tells translate() that there is no count, so it neither picks a plural form nor
        // replaces %n.
        int count = -1;
        QStringList filled;
        for (std::size_t i = 0; i < pattern.places.size(); ++i) {
            // Capture 0 is the whole match, so the entry at index i in places belongs to capture i
            // + 1.
            const QString captured = found.captured(int(i) + 1);
            const int place = pattern.places[i];
            // A count is not added to the list of parts: translate() needs it as a number to
            // choose the plural form and writes it in itself.
            if (place == 0) {
                count = captured.toInt();
                continue;
            }
            // Grows the list up to this number, since a text may name its placeholders out of
            // order; a number it skips is left as an empty string.
            while (filled.size() < place)
                filled << QString();
            bool partKnown = false;
            // The inner call gets no parts table, so the recursion ends after one level. A capture
            // that is no known part, such as a file name, is kept word for word.
            const QString part = parts ? translatedBy(*parts, nullptr, captured, &partKnown) : captured;
            filled[place - 1] = partKnown ? part : captured;
        }
        if (known)
            *known = true;
        // The order matters: translate() settles the wording and %n first, and only then are the
        // captures put in, so a "%n" inside a file name is never taken for a count.
        return filledIn(QCoreApplication::translate("ReasonText", pattern.text, nullptr, count), filled);
    }
    // Lets the caller tell an unknown line from a known one whose translation happens to read the
    // same.
    if (known)
        *known = false;
    return line;
}

} // namespace

namespace ReasonText {

QString translated(const QString& english)
{
    // Compiling and sorting happen on the first call only. The patterns hold just the English
    // side, so a change of language does not require rebuilding them.
    static const std::vector<Pattern> known = patternsOf(kKnown, std::size(kKnown));
    static const std::vector<Pattern> parts = patternsOf(kParts, std::size(kParts));
    if (english.isEmpty())
        return english;
    // Blank lines survive the split as empty entries, so joining restores the text's original
    // layout. A known line is translated even when its neighbours are unknown.
    QStringList lines = english.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = translatedBy(known, &parts, line, nullptr);
    return lines.join(QLatin1Char('\n'));
}

} // namespace ReasonText
