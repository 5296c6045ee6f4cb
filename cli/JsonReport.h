/*
 * Turns each batch event into a compact JSON object on standard output. The event methods build
 * the object and hand it to one shared writer. Only progress keeps state, the last percentage
 * written for each index, so that a repeated value gives no line.
 */
#pragma once

#include "BatchReport.h"

#include "ConsoleText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

// For scripts: one JSON object a line for each event.
class JsonReport : public BatchReport {
public:
    void started(int index, const QString& source) override
    {
        write({{"event", "started"}, {"index", index}, {"source", source}});
    }
    void progress(int index, int percent) override
    {
        // A negative percentage means unknown and is dropped. The fallback of -1 therefore never
        // equals a value that gets this far: 0, 0, 1 writes two lines, the first 0 included.
        if (percent < 0 || m_percent.value(index, -1) == percent)
            return;
        m_percent.insert(index, percent);
        write({{"event", "progress"}, {"index", index}, {"percent", percent}});
    }
    void ended(const EndedFile& file) override
    {
        // If the index is used again, its first percentage is written even when it equals the old
        // one.
        m_percent.remove(file.index);
        write({{"event", "ended"},
               {"index", file.index},
               {"source", file.source},
               {"mark", markKey(file.mark)},
               {"reason", file.reason},
               {"output", file.output.isEmpty() ? QJsonValue() : QJsonValue(file.output)},
               {"note", file.note}});
    }
    void stopping() override { write({{"event", "stopping"}}); }
    void finished(const BatchEnd& end) override
    {
        write({{"event", "summary"},
               {"converted", end.converted},
               {"withProblems", end.withProblems},
               {"failed", end.failed},
               {"stopped", end.stopped},
               {"skipped", end.skipped},
               {"notStarted", end.notStarted},
               {"seconds", double(end.milliseconds) / 1000.0},
               {"summary", end.summaryInEnglish}});
    }

private:
    static QString markKey(QueueMark mark)
    {
        switch (mark) {
        case QueueMark::Converted: return QStringLiteral("converted");
        case QueueMark::ConvertedWithProblems: return QStringLiteral("convertedWithProblems");
        case QueueMark::Skipped: return QStringLiteral("skipped");
        case QueueMark::Failed: return QStringLiteral("failed");
        case QueueMark::Stopped: return QStringLiteral("stopped");
        // A mark without a key goes out as its number, still as a JSON string.
        default: return QString::number(int(mark));
        }
    }

    static void write(const QJsonObject& object)
    {
        // Compact output has no line breaks and escapes those inside strings, so the newline added
        // here ends exactly one object.
        ConsoleText::out(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    }

    QMap<int, int> m_percent;
};
