#pragma once

#include "BatchReport.h"
#include "ConsoleText.h"

// Not a terminal: a line for each file as it ends, the summary last; in
// English whatever the language, as scripts read them.
class LinesReport : public BatchReport {
public:
    void started(int, const QString&) override {}
    void progress(int, int) override {}
    void ended(const EndedFile& file) override { ConsoleText::out(endedLine(file, false)); }
    void stopping() override { ConsoleText::error(BatchReport::tr("Stopping: every running file is being stopped.")); }
    void finished(const BatchEnd& end) override
    {
        if (end.notStarted > 0)
            ConsoleText::out(notStartedLine(end.notStarted, false));
        ConsoleText::out(end.summaryInEnglish + QLatin1Char('\n'));
    }
};
