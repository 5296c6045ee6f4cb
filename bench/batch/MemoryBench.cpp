// Peak resident size (VmHWM from /proc/<pid>/status) of the program: the real
// program idle, and the real main window in a process of this bench idle, with
// 10,000 queued entries and after a batch of 20 clips with the real tool. Each
// figure comes from a process of its own, since VmHWM never goes down.
//
//   memory_bench                 all figures
//   memory_bench --scenario program-idle|window-idle|entries|batch
#include "BatchRig.h"

#include "ui/main/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Measures resident memory with a process for each scenario. Started without --scenario, main goes
// to allScenarios, which runs this same executable once per scenario name, one after another, and
// counts the children that fail. Started with it, main creates the application object and runs the
// one scenario named. programIdle goes one process further and samples a spawned program from
// outside, while the other three scenarios open the main window in their own process and read
// their own size.
extern char** environ;

namespace {

void printSize(const char* what, const ResidentSize& size)
{
    std::printf("%-58s VmHWM %7ld kB  (VmRSS %7ld kB)\n", what, size.peakKb, size.nowKb);
    // Standard output is fully buffered when it goes to a pipe or file; flushing here keeps the
    // figures already taken if the process dies later.
    std::fflush(stdout);
}

// The real program from a temporary program folder of its own (it makes its
// "Media" folder there), on the offscreen platform with an empty settings store.
int programIdle()
{
    namespace fs = std::filesystem;
    QTemporaryDir folder;
    const std::string program = folder.filePath(QStringLiteral("reelshift")).toStdString();
    // copy_file carries the permission bits over, so the copy stays executable.
    fs::copy_file(PROGRAM_PATH, program);
    const std::string config = "XDG_CONFIG_HOME=" + folder.filePath(QStringLiteral("config")).toStdString();
    const std::string home = "HOME=" + folder.path().toStdString();
    // These three settings replace the inherited ones, which the loop below leaves out so that no
    // name appears twice.
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen", config, home};
    for (char** e = environ; *e; ++e) {
        // strncmp gives nonzero for a difference, so an entry is kept only if it matches none of
        // the three. The compared lengths include the "=", so a longer name that merely begins
        // with HOME is kept.
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) && std::strncmp(*e, "XDG_CONFIG_HOME=", 16)
            && std::strncmp(*e, "HOME=", 5))
            environment.push_back(*e);
    }
    // The pointers are taken only once the vector is complete: growing it would move the strings
    // and leave earlier pointers dangling.
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return 1;
    }
    // The splash window hands over to the main window after 0.5 s; wait until
    // the size has been still for a second.
    ResidentSize size;
    long stillFor = 0;
    // Samples come every 250 ms and the first four never count as still. At the earliest, samples
    // 4 to 7 bring stillFor to 4, which ends the loop after 2 s; a size that keeps changing ends
    // it after 100 samples, or 25 s, with the last one reported.
    for (int i = 0; i < 100 && stillFor < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const ResidentSize now = residentSize(std::to_string(pid));
        stillFor = (i >= 4 && now.nowKb == size.nowKb) ? stillFor + 1 : 0;
        size = now;
    }
    kill(pid, SIGKILL);
    // Reaps the killed process before the temporary folder it ran from is removed at return.
    waitpid(pid, nullptr, 0);
    printSize("the program (reelshift), idle", size);
    return size.peakKb > 0 ? 0 : 1;
}

int windowIdle()
{
    // Declared before the window so that it is destroyed after it: the window needs the program
    // folder for as long as it exists.
    WrappedProgramFolder folder(REAL_TOOL_PATH);
    auto window = openBenchWindow();
    runEvents(1000);
    printSize("bench process, main window idle", residentSize());
    return 0;
}

int entries()
{
    WrappedProgramFolder folder(REAL_TOOL_PATH);
    QTemporaryDir files;
    QStringList paths;
    for (int i = 1; i <= 10000; ++i) {
        const QString path = files.filePath(QStringLiteral("clip %1 from the camera.avi").arg(i, 5, 10, QLatin1Char('0')));
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement.
        QFile(path).open(QIODevice::WriteOnly);
        paths << path;
    }
    auto window = openBenchWindow();
    // A baseline from the same process, so the later lines show what the entries add.
    printSize("bench process, main window idle", residentSize());
    const long long dropStart = monotonicNs();
    window->lstFilename_OLEDragDrop(paths);
    const long long dropEnd = monotonicNs();
    // The clock has already stopped, so work the drop left to the event loop counts towards the
    // size but not the time.
    runEvents(1000);
    printSize("bench process, 10,000 entries dropped on the queue", residentSize());
    const long long clearStart = monotonicNs();
    window->mmuClearAllFiles_Click();
    const long long clearEnd = monotonicNs();
    runEvents(500);
    // VmHWM cannot fall here; only VmRSS can show memory given back.
    printSize("bench process, after Clear All Files", residentSize());
    std::printf("  drop of 10,000 paths took %.0f ms, Clear All Files %.0f ms\n", (dropEnd - dropStart) / 1e6,
                (clearEnd - clearStart) / 1e6);
    return 0;
}

int batch()
{
    const ClipFolder clips(20, 0.25);
    if (!clips.ok())
        return 1;
    WrappedProgramFolder folder(REAL_TOOL_PATH);
    auto window = openBenchWindow();
    runEvents(500);
    printSize("bench process, main window idle", residentSize());
    long long clickNs = 0;
    if (!runWindowBatch(*window, clips, QStringLiteral("AVI (MPEG4-DivX-Compatible)"), 300000, clickNs)) {
        std::fprintf(stderr, "the batch did not end\n");
        return 1;
    }
    // The runs are read for their own peaks, since the tool's memory belongs to other processes
    // and is not in this process's figures.
    const std::vector<ToolRun> runs = readToolRuns(folder.file("tool-runs.log"));
    printSize("bench process, after a batch of 20 clips (real tool)", residentSize());
    long toolPeak = 0;
    for (const ToolRun& run : runs)
        toolPeak = std::max(toolPeak, run.peakRssKb);
    std::printf("  %zu tool runs; largest peak of a tool run (tool or its FFmpeg): %ld kB\n", runs.size(), toolPeak);
    return 0;
}

int allScenarios()
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 1;
    // readlink writes no terminator; the buffer's last byte was held back for it.
    self[n] = '\0';
    std::printf("memory_bench: %ld cores, load %s\n", sysconf(_SC_NPROCESSORS_ONLN), loadAverage().c_str());
    // Flushed before the first child starts, so that this heading comes ahead of the children's
    // output in a shared file or pipe.
    std::fflush(stdout);
    int failures = 0;
    for (const char* scenario : {"program-idle", "window-idle", "entries", "batch"}) {
        char scenarioArg[32];
        std::snprintf(scenarioArg, sizeof scenarioArg, "%s", scenario);
        char option[] = "--scenario";
        char* argv[] = {self, option, scenarioArg, nullptr};
        pid_t pid = -1;
        int status = 0;
        // The order matters: status is examined only after a successful start and wait. A child
        // ended by a signal counts as failed too.
        if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) < 0
            || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%s: FAILED\n", scenario);
            ++failures;
        }
    }
    std::printf("load after %s\n", loadAverage().c_str());
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to happen before the application object is created, which is when Qt picks its platform;
    // a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 3 || std::strcmp(argv[1], "--scenario") != 0)
        return allScenarios();
    const std::string scenario = argv[2];
    if (scenario == "program-idle") {
        // No window is opened in this process, so the core application is enough.
        QCoreApplication app(argc, argv);
        return programIdle();
    }
    QApplication app(argc, argv);
    if (scenario == "window-idle")
        return windowIdle();
    if (scenario == "entries")
        return entries();
    if (scenario == "batch")
        return batch();
    std::fprintf(stderr, "unknown scenario %s\n", scenario.c_str());
    return 2;
}
