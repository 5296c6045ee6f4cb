#pragma once

#include "BatchReport.h"
#include "ConsoleText.h"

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
