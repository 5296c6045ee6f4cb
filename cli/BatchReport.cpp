#include "BatchReport.h"

#include "ConsoleText.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

QString BatchReport::markText(QueueMark mark)
{
    switch (mark) {
    case QueueMark::Converted: return tr("Converted");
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
    if (!file.reason.isEmpty())
        line += QLatin1String(": ") + file.reason;
    else if (!file.note.isEmpty())
        line += QLatin1String(" (") + file.note + QLatin1Char(')');
    return line + QLatin1Char('\n');
}

QString BatchReport::notStartedLine(int count)
{
    return tr("%n file(s) not started", nullptr, count) + QLatin1Char('\n');
}

namespace {

// Not a terminal: a line for each file as it ends, the summary last.
class LinesReport : public BatchReport {
public:
    void started(int, const QString&) override {}
    void progress(int, int) override {}
    void ended(const EndedFile& file) override { ConsoleText::out(endedLine(file)); }
    void stopping() override { ConsoleText::error(tr("Stopping: every running file is being stopped.")); }
    void finished(const BatchEnd& end) override
    {
        if (end.notStarted > 0)
            ConsoleText::out(notStartedLine(end.notStarted));
        ConsoleText::out(end.summary + QLatin1Char('\n'));
    }
};

// A terminal: a line with a bar for each running file, kept below the lines
// of the files that have ended, redrawn in place.
class TerminalReport : public BatchReport {
public:
    void started(int index, const QString& source) override
    {
        m_running.insert(index, Running{QFileInfo(source).fileName(), -1});
        redraw();
    }
    void progress(int index, int percent) override
    {
        auto found = m_running.find(index);
        if (found == m_running.end() || found->percent == percent)
            return;
        found->percent = percent;
        redraw();
    }
    void ended(const EndedFile& file) override
    {
        m_running.remove(file.index);
        ConsoleText::out(clearBlock() + endedLine(file) + block());
        m_drawn = int(m_running.size());
    }
    void stopping() override
    {
        ConsoleText::out(clearBlock() + tr("Stopping: every running file is being stopped.") + QLatin1Char('\n')
                         + block());
    }
    void finished(const BatchEnd& end) override
    {
        QString text = clearBlock();
        m_drawn = 0;
        if (end.notStarted > 0)
            text += notStartedLine(end.notStarted);
        ConsoleText::out(text + end.summary + QLatin1Char('\n'));
    }

private:
    struct Running {
        QString name;
        int percent;
    };

    void redraw()
    {
        ConsoleText::out(clearBlock() + block());
        m_drawn = int(m_running.size());
    }

    // Back to the first running line, and everything below it gone.
    QString clearBlock() const
    {
        if (m_drawn == 0)
            return QString();
        return QStringLiteral("\x1b[%1F\x1b[J").arg(m_drawn);
    }

    QString block() const
    {
        const int width = std::max(40, ConsoleText::columns()) - 1;
        const int barWidth = 20;
        QString text;
        for (const Running& file : m_running) {
            const int percent = std::clamp(file.percent, 0, 100);
            const int filled = file.percent < 0 ? 0 : percent * barWidth / 100;
            QString line = QStringLiteral("%1 [%2%3] ")
                               .arg(file.percent < 0 ? QStringLiteral("   ?") : QStringLiteral("%1%").arg(percent, 3))
                               .arg(QString(filled, QLatin1Char('#')), QString(barWidth - filled, QLatin1Char('.')));
            QString name = file.name;
            const int room = width - int(line.size());
            if (name.size() > room)
                name = name.left(std::max(0, room - 3)) + QLatin1String("...");
            text += line + name + QLatin1Char('\n');
        }
        return text;
    }

    QMap<int, Running> m_running; // by index: the batch's order
    int m_drawn = 0;              // running lines on the screen now
};

// For scripts: one JSON object a line for each event.
class JsonReport : public BatchReport {
public:
    void started(int index, const QString& source) override
    {
        write({{"event", "started"}, {"index", index}, {"source", source}});
    }
    void progress(int index, int percent) override
    {
        if (percent < 0 || m_percent.value(index, -1) == percent)
            return;
        m_percent.insert(index, percent);
        write({{"event", "progress"}, {"index", index}, {"percent", percent}});
    }
    void ended(const EndedFile& file) override
    {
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
               {"failed", end.failed},
               {"stopped", end.stopped},
               {"notStarted", end.notStarted},
               {"seconds", double(end.milliseconds) / 1000.0},
               {"summary", end.summary}});
    }

private:
    static QString markKey(QueueMark mark)
    {
        switch (mark) {
        case QueueMark::Converted: return QStringLiteral("converted");
        case QueueMark::Failed: return QStringLiteral("failed");
        case QueueMark::Stopped: return QStringLiteral("stopped");
        default: return QString::number(int(mark));
        }
    }

    static void write(const QJsonObject& object)
    {
        ConsoleText::out(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    }

    QMap<int, int> m_percent;
};

} // namespace

std::unique_ptr<BatchReport> BatchReport::make(Kind kind)
{
    switch (kind) {
    case Kind::Terminal: return std::make_unique<TerminalReport>();
    case Kind::Json: return std::make_unique<JsonReport>();
    case Kind::Lines: break;
    }
    return std::make_unique<LinesReport>();
}
