/*
 * Sets up and drives the window's batches and their shell rivals for the benchmarks, and reads
 * back what the tools did. The clip folder and the wrapped program folder come first, then
 * openBenchWindow and runWindowBatch convert the clips while the wrapper logs each run.
 * readToolRuns turns that log into command lines and times, and the shell or xargs runners replay
 * those command lines. The environment variables naming the wrapper's target and log tie both
 * sides together, as does the monotonic clock the logged times are compared with.
 */
#include "BatchRig.h"

#include "ui/main/frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Each line is four numbers, then the arguments, each with a tab before it. Because the tab leads,
// an empty argument survives: two tabs in a row yield one. A log that cannot be opened gives no
// runs.
std::vector<ToolRun> readToolRuns(const std::string& logPath)
{
    std::vector<ToolRun> runs;
    std::ifstream in(logPath);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        ToolRun run;
        fields >> run.startNs >> run.endNs >> run.exitCode >> run.peakRssKb;
        std::string rest;
        std::getline(fields, rest);
        std::size_t from = 0;
        while (from < rest.size() && rest[from] == '\t') {
            const std::size_t tab = rest.find('\t', from + 1);
            const std::size_t end = tab == std::string::npos ? rest.size() : tab;
            run.argv.push_back(rest.substr(from + 1, end - from - 1));
            from = end;
        }
        runs.push_back(run);
    }
    return runs;
}

// Encodes one clip and copies it for the rest, so the files hold the same content. m_ok is set
// only after the last copy, so a missing ffmpeg, a failed encode or a failed copy returns before
// reaching it.
ClipFolder::ClipFolder(int count, double secondsEach)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty() || !m_dir.isValid())
        return;
    const QString duration = QString::number(secondsEach);
    const QString first = m_dir.filePath(QStringLiteral("clip01.avi"));
    const int made = QProcess::execute(
        ffmpeg, {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                 "testsrc=size=320x240:rate=25:duration=" + duration, "-f", "lavfi", "-i",
                 "sine=frequency=440:sample_rate=44100:duration=" + duration, "-c:v", "mpeg4", "-q:v", "4",
                 "-c:a", "pcm_s16le", "-ac", "2", first});
    if (made != 0)
        return;
    m_names << QStringLiteral("clip01.avi");
    for (int i = 2; i <= count; ++i) {
        const QString name = QStringLiteral("clip%1.avi").arg(i, 2, 10, QLatin1Char('0'));
        if (!QFile::copy(first, m_dir.filePath(name)))
            return;
        m_names << name;
    }
    m_ok = true;
}

WrappedProgramFolder::WrappedProgramFolder(const std::string& target)
{
    m_folder.installTool(WRAPPER_PATH);
    ::setenv("BENCH_WRAP_TARGET", target.c_str(), 1);
    logTo(m_folder.file("tool-runs.log"));
    // QSettings applies a path only to objects made later, so this has to come before the window
    // opens.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

WrappedProgramFolder::~WrappedProgramFolder()
{
    ::unsetenv("BENCH_WRAP_TARGET");
    ::unsetenv("BENCH_WRAP_LOG");
}

void WrappedProgramFolder::logTo(const std::string& logPath) const
{
    ::setenv("BENCH_WRAP_LOG", logPath.c_str(), 1);
}

void WrappedProgramFolder::clearMedia() const
{
    QDir media(QString::fromStdString(mediaFolder()));
    for (const QString& name : media.entryList(QDir::Files))
        media.remove(name);
}

std::unique_ptr<frmMain> openBenchWindow()
{
    auto window = std::make_unique<frmMain>();
    // Prints each message and answers OK, since a modal box would wait for a click that nobody
    // makes offscreen.
    window->setPrompt([](const QString& text, const QString&, QMessageBox::Icon, QMessageBox::StandardButtons) {
        std::fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
        return QMessageBox::Ok;
    });
    window->setEndProgram([] {});
    window->show();
    runEvents(200); // let it settle
    return window;
}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Fills the queue, presses Convert and runs the event loop until the probe sees the batch over, or
// until the timeout quits the loop and false comes back. The end is noticed at a probe firing, not
// at its exact moment.
bool runWindowBatch(frmMain& window, const ClipFolder& clips, const QString& profile, int timeoutMs,
                    long long& clickNs, int probeMs, std::vector<double>* probeGapsMs,
                    const std::function<void()>& onProbe)
{
    window.mmuClearAllFiles_Click();
    for (const QString& name : clips.names())
        window.AddQueueEntry(clips.path(), name);
    window.Combo1->setCurrentText(profile);

    QEventLoop loop;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(probeMs);
    long long lastProbe = 0;
    bool finished = false;
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        const long long now = monotonicNs();
        if (onProbe)
            onProbe();
        if (probeGapsMs && lastProbe != 0)
            probeGapsMs->push_back((now - lastProbe) / 1e6);
        lastProbe = now;
        if (!window.batchRunning()) {
            finished = true;
            loop.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);

    clickNs = monotonicNs();
    window.imgConvert_Click();
    probe.start();
    lastProbe = monotonicNs();
    loop.exec();
    probe.stop();
    return finished;
}

namespace {

// A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
// opens them again: it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

// Replays the runs in order and returns the seconds, or -1 if the shell could not start or was
// killed. A failing command does not show here; benchOne finds it in the wrapper's log. The inner
// block closes the script file, so it is written out before the shell reads it.
double runShellLoop(const std::vector<ToolRun>& runs, const std::string& scriptPath)
{
    {
        std::ofstream script(scriptPath);
        for (const ToolRun& run : runs) {
            for (const std::string& arg : run.argv)
                script << shellQuoted(arg) << ' ';
            script << ">/dev/null 2>&1\n";
        }
    }
    char sh[] = "/bin/sh";
    std::string path = scriptPath;
    char* argv[] = {sh, path.data(), nullptr};
    const long long start = monotonicNs();
    pid_t pid = -1;
    if (posix_spawn(&pid, sh, nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const long long end = monotonicNs();
    if (!WIFEXITED(status))
        return -1;
    return (end - start) / 1e9;
}

double runXargs(const std::vector<ToolRun>& runs, const std::string& listPath, int parallel)
{
    {
        std::ofstream list(listPath);
        for (const ToolRun& run : runs) {
            for (const std::string& arg : run.argv)
                list << shellQuoted(arg) << ' ';
            list << ">/dev/null 2>&1\n";
        }
    }
    // One line, one command: xargs hands each whole line to sh -c.
    return runTimed({"/usr/bin/xargs", "-d", "\n", "-n", "1", "-P", std::to_string(parallel), "/bin/sh", "-c"},
                    listPath);
}

// Takes its input from a file and throws the output away; unlike runShellLoop it returns -1 for a
// non-zero exit too. posix_spawn does not search the PATH, so the first argument must be a path.
// args is a copy because argv needs writable pointers into strings that live until the spawn.
double runTimed(std::vector<std::string> args, const std::string& inputPath)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const long long start = monotonicNs();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const long long end = monotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return (end - start) / 1e9;
}

// Picks two values out of the process's status and skips the other lines. After a value its unit
// is read as the next key, and the skipping branch drops it. If the process is gone, size keeps
// its initial values.
ResidentSize residentSize(const std::string& pid)
{
    ResidentSize size;
    std::ifstream in("/proc/" + pid + "/status");
    std::string key;
    while (in >> key) {
        if (key == "VmHWM:")
            in >> size.peakKb;
        else if (key == "VmRSS:")
            in >> size.nowKb;
        else
            in.ignore(1 << 20, '\n');
    }
    return size;
}
