#pragma once

#include "batch/QueueMark.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

// One file's run as it ended.
struct EndedFile {
    int index = 0; // in the batch, from 0
    QString source;
    QueueMark mark = QueueMark::None;
    QString reason; // why it failed or was stopped, or what was wrong with its source
    QString output; // the converted file; empty when none was put in place
    QString note;   // why the output has another name than the plain one
};

// The batch as it ended.
struct BatchEnd {
    int converted = 0;
    int withProblems = 0; // converted, from a source found cut off or damaged
    int failed = 0;
    int stopped = 0;
    int skipped = 0; // not converted: the output was already there (--if-exists skip)
    int notStarted = 0; // left when an error or Ctrl+C ended the batch early
    qint64 milliseconds = 0;
    QString summary; // the window's summary line
    QString summaryInEnglish; // the same for scripts, whatever the language
};

// What the command tells as the batch goes: on a terminal, its running files'
// bars; else a line for each file as it ends; or JSON for scripts.
class BatchReport {
    Q_DECLARE_TR_FUNCTIONS(BatchReport)
public:
    enum class Kind { Terminal, Lines, Json };
    static std::unique_ptr<BatchReport> make(Kind kind);

    virtual ~BatchReport() = default;
    virtual void started(int index, const QString& source) = 0;
    // percent: -1 while the tool has told none.
    virtual void progress(int index, int percent) = 0;
    virtual void ended(const EndedFile& file) = 0;
    // Ctrl+C was heard: the running files are being stopped.
    virtual void stopping() = 0;
    virtual void finished(const BatchEnd& end) = 0;

protected:
    // "Converted", "Failed", "Stopped" as people read them; in English
    // (translated false) where scripts read them.
    static QString markText(QueueMark mark, bool translated);
    // The line a file's end gets where people read it.
    static QString endedLine(const EndedFile& file, bool translated);
    static QString notStartedLine(int count, bool translated);
};
