#pragma once

#include "support/TestProgramFolder.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class frmMain;

// CLOCK_MONOTONIC in nanoseconds: the clock the timing wrapper writes.
long long monotonicNs();

// Load averages as the kernel reports them ("1.02 0.87 0.75").
std::string loadAverage();

// One line of the timing wrapper's log: one run of the tool.
struct ToolRun {
    long long startNs = 0;
    long long endNs = 0;
    int exitCode = 0;
    long peakRssKb = 0;
    std::vector<std::string> argv; // as the wrapper was given them, argv[0] included
};

std::vector<ToolRun> readToolRuns(const std::string& logPath);

// Copies of one short clip (test picture and tone) in a temporary folder.
class ClipFolder {
public:
    ClipFolder(int count, double secondsEach);
    QString path() const { return m_dir.path(); }
    const QStringList& names() const { return m_names; }
    bool ok() const { return m_ok; }

private:
    QTemporaryDir m_dir;
    QStringList m_names;
    bool m_ok = false;
};

// A temporary program folder whose "avcodec.dll" is the timing wrapper around
// `target`, and a temporary settings store: a real main window opened while it
// exists converts through the wrapper, whose log records every run.
class WrappedProgramFolder {
public:
    explicit WrappedProgramFolder(const std::string& target);
    ~WrappedProgramFolder();

    std::string toolPath() const { return m_folder.file("avcodec.dll"); }
    std::string mediaFolder() const { return m_folder.file("Media"); }
    // Makes the wrapper log to this file from the next run on.
    void logTo(const std::string& logPath) const;
    std::string file(const std::string& name) const { return m_folder.file(name); }
    // Removes every converted file.
    void clearMedia() const;

private:
    TestProgramFolder m_folder;
    QTemporaryDir m_settings;
};

// The real main window, shown; messages are answered OK, ending the program
// does nothing.
std::unique_ptr<frmMain> openBenchWindow();

// Runs the event loop for this long.
void runEvents(int ms);

// Queues every clip, chooses the profile, presses the toolbar Convert and runs
// the event loop until the batch is over or the deadline passes (false then);
// it converts as many at once as the window is set to. A probe timer firing every probeMs watches for the end;
// when probeGapsMs is given, it receives the time between the probe's firings:
// with a 1 ms probe, how long the event loop was held each time; onProbe runs
// at each firing.
bool runWindowBatch(frmMain& window, const ClipFolder& clips, const QString& profile, int timeoutMs,
                    long long& clickNs, int probeMs = 50, std::vector<double>* probeGapsMs = nullptr,
                    const std::function<void()>& onProbe = {});

// Runs the recorded command lines one after another from a shell script, with
// their output to /dev/null; returns the wall time in seconds (negative when
// the shell could not be run).
double runShellLoop(const std::vector<ToolRun>& runs, const std::string& scriptPath);

// Runs the recorded command lines in their order with `xargs -P parallel`
// (each through /bin/sh, output to /dev/null); returns the wall time in
// seconds (negative when xargs could not be run or failed).
double runXargs(const std::vector<ToolRun>& runs, const std::string& listPath, int parallel);
// Runs a program (argv[0] its path) with standard input from inputPath and
// standard output to /dev/null, and waits: its wall time in seconds, or -1
// when it could not start or did not exit 0.
double runTimed(std::vector<std::string> args, const std::string& inputPath = "/dev/null");

// Peak and current resident size of a process, from /proc/<pid>/status, in kB.
struct ResidentSize {
    long peakKb = -1; // VmHWM
    long nowKb = -1;  // VmRSS
};
ResidentSize residentSize(const std::string& pid = "self");
