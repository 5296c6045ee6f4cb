/*
 * Puts a file's end into words and picks the report that tells it. The line for an ended file
 * builds on the mark's word, which comes translated for people or in plain English for scripts;
 * the English form also serves to recognise a mark already written into a reason.
 */
#include "BatchReport.h"

#include "JsonReport.h"
#include "reasons/ReasonText.h"
#include "LinesReport.h"
#include "TerminalReport.h"

QString BatchReport::markText(QueueMark mark, bool translated)
{
    // A mark without a case below, such as None, reads "Ended". The words are only marked for
    // translation here; tr() looks the chosen one up on return.
    const char* word = QT_TR_NOOP("Ended");
    switch (mark) {
    case QueueMark::Converted: word = QT_TR_NOOP("Converted"); break;
    case QueueMark::ConvertedWithProblems: word = QT_TR_NOOP("Converted with problems"); break;
    case QueueMark::Skipped: word = QT_TR_NOOP("Skipped"); break;
    case QueueMark::Failed: word = QT_TR_NOOP("Failed"); break;
    case QueueMark::Stopped: word = QT_TR_NOOP("Stopped"); break;
    default: break;
    }
    return translated ? tr(word) : QString::fromLatin1(word);
}

QString BatchReport::endedLine(const EndedFile& file, bool translated)
{
    QString line = markText(file.mark, translated) + QLatin1String(": ") + file.source;
    if (!file.output.isEmpty())
        line += QLatin1String(" -> ") + file.output;
    // The window's reason of a skipped entry starts with its mark, as it
    // stands alone there; here the line has just said it.
    const QString said = markText(file.mark, false) + QLatin1String(": ");
    // Cut before translation, while both texts are English: "Skipped: already there" leaves
    // "already there".
    QString reason = file.reason.startsWith(said) ? file.reason.mid(said.size()) : file.reason;
    QString note = file.note;
    if (translated) {
        reason = ReasonText::translated(reason);
        note = ReasonText::translated(note);
    }
    // A reason wins over a note: the note shows, in brackets, only when no reason is left.
    if (!reason.isEmpty())
        line += QLatin1String(": ") + reason;
    else if (!file.note.isEmpty())
        line += QLatin1String(" (") + note + QLatin1Char(')');
    return line + QLatin1Char('\n');
}

QString BatchReport::notStartedLine(int count, bool translated)
{
    const QString line = translated ? tr("%n file(s) not started", nullptr, count)
                                    : QStringLiteral("%1 file(s) not started").arg(count);
    return line + QLatin1Char('\n');
}

std::unique_ptr<BatchReport> BatchReport::make(Kind kind)
{
    switch (kind) {
    case Kind::Terminal: return std::make_unique<TerminalReport>();
    case Kind::Json: return std::make_unique<JsonReport>();
    case Kind::Lines: break;
    }
    return std::make_unique<LinesReport>();
}
