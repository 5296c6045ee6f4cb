#include "BatchReport.h"

#include "JsonReport.h"
#include "LinesReport.h"
#include "TerminalReport.h"

QString BatchReport::markText(QueueMark mark)
{
    switch (mark) {
    case QueueMark::Converted: return tr("Converted");
    case QueueMark::ConvertedWithProblems: return tr("Converted with problems");
    case QueueMark::Skipped: return tr("Skipped");
    case QueueMark::Failed: return tr("Failed");
    case QueueMark::Stopped: return tr("Stopped");
    default: return tr("Ended");
    }
}

QString BatchReport::endedLine(const EndedFile& file)
{
    QString line = markText(file.mark) + QLatin1String(": ") + file.source;
    if (!file.output.isEmpty())
        line += QLatin1String(" -> ") + file.output;
    // The window's reason of a skipped entry starts with its mark, as it
    // stands alone there; here the line has just said it.
    const QString said = markText(file.mark) + QLatin1String(": ");
    const QString reason = file.reason.startsWith(said) ? file.reason.mid(said.size()) : file.reason;
    if (!reason.isEmpty())
        line += QLatin1String(": ") + reason;
    else if (!file.note.isEmpty())
        line += QLatin1String(" (") + file.note + QLatin1Char(')');
    return line + QLatin1Char('\n');
}

QString BatchReport::notStartedLine(int count)
{
    return tr("%n file(s) not started", nullptr, count) + QLatin1Char('\n');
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
