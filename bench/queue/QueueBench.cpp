// The kept queue with 10,000 entries: what writing it costs and where that
// time is spent (the GUI thread's snapshot, the writer thread's serialising,
// writing and syncing), what restoring it costs at start, how long the real
// window's event loop is held while such a queue is being kept, and how long
// each queue operation holds it with that many entries queued.
//
//   queue_bench [--entries 10000] [--runs 15] [--only writing|restoring|holding|operations|logs]
#include "BatchRig.h"
#include "Stats.h"
#include "TimedApplication.h"

#include "support/TestProgramFolder.h"
#include "engine/ToolOutputParser.h"
#include "ui/keptqueue/QueueFile.h"
#include "ui/keptqueue/QueueFileWriter.h"
#include "ui/keptqueue/RunLogStore.h"
#include "ui/keptqueue/QueueKeeper.h"
#include "ui/main/QueueList.h"
#include "ui/main/frmMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Also keeps, for every kind of delivery (event type, receiver), the longest
// one: tells the keeper's own work apart from the list's repaints and
// layouts.
class KindTimedApplication : public TimedApplication {
public:
    using TimedApplication::TimedApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!m_recordingKinds || m_depth > 0) {
            ++m_depth;
            const bool result = TimedApplication::notify(receiver, event);
            --m_depth;
            return result;
        }
        const QString kind = QStringLiteral("%1 to %2 %3")
                                 .arg(int(event->type()))
                                 .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName());
        const long long start = monotonicNs();
        ++m_depth;
        const bool result = TimedApplication::notify(receiver, event);
        --m_depth;
        double& longest = m_longestByKind[kind];
        longest = std::max(longest, (monotonicNs() - start) / 1e6);
        return result;
    }

    void recordKinds(bool on)
    {
        if (on)
            m_longestByKind.clear();
        m_recordingKinds = on;
    }
    // Longest first.
    std::vector<std::pair<double, QString>> longestByKind() const
    {
        std::vector<std::pair<double, QString>> kinds;
        for (auto it = m_longestByKind.begin(); it != m_longestByKind.end(); ++it)
            kinds.emplace_back(it.value(), it.key());
        std::sort(kinds.rbegin(), kinds.rend());
        return kinds;
    }

private:
    int m_depth = 0;
    bool m_recordingKinds = false;
    QHash<QString, double> m_longestByKind;
};

int g_entries = 10000;
int g_runs = 15;
std::string g_only;

// A temporary program folder and settings store, as a test gives the window.
struct Place {
    Place() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path()); }
    TestProgramFolder program;
    QTemporaryDir settings;
};

// Names a camera and a user give: blanks, a few non-ASCII letters, the odd
// mark and reason of a queue part-way through a batch.
KeptEntries sampleQueue(int count)
{
    KeptEntries entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        KeptEntry e;
        e.name = QStringLiteral("Clip %1 – Grüße vom Strand.mp4").arg(i, 5, 10, QLatin1Char('0'));
        e.folder = QStringLiteral("/home/ann/Videos/2026-12 Holiday/Day %1").arg(i / 500 + 1);
        e.mark = i < count / 3 ? QueueMark::Converted : i == count / 3 ? QueueMark::Running : QueueMark::None;
        if (i % 97 == 0 && i < count / 3) {
            e.mark = QueueMark::Failed;
            e.reason = QStringLiteral("FFmpeg could not read the source");
        }
        entries.append(e);
    }
    return entries;
}

double msSince(long long startNs)
{
    return (monotonicNs() - startNs) / 1e6;
}

double timeMs(const std::function<void()>& work)
{
    const long long start = monotonicNs();
    work();
    return msSince(start);
}

void printRow(const char* what, const std::vector<double>& ms)
{
    std::printf("  %-52s median %8.2f ms   min %8.2f   max %8.2f\n", what, median(ms), percentile(ms, 0),
                largest(ms));
    std::fflush(stdout);
}

std::unique_ptr<frmMain> window(QMessageBox::StandardButton answer)
{
    auto w = std::make_unique<frmMain>();
    w->setPrompt([answer](const QString&, const QString&, QMessageBox::Icon, QMessageBox::StandardButtons) {
        return answer;
    });
    w->setEndProgram([] {});
    return w;
}

void waitUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void writing()
{
    std::printf("\nWriting %d entries\n", g_entries);
    Place place;
    const KeptEntries entries = sampleQueue(g_entries);
    auto w = window(QMessageBox::No);
    w->queueKeeper().restore(entries);

    std::vector<double> snapshot, encode, write;
    QByteArray data;
    for (int run = 0; run < g_runs; ++run) {
        snapshot.push_back(timeMs([&] { w->queueKeeper().snapshot(); }));
        encode.push_back(timeMs([&] { data = QueueFile::encode(entries); }));
        write.push_back(timeMs([&] { QueueFile::write(w->queueKeeper().path(), entries); }));
    }
    std::printf("  file: %lld bytes\n", static_cast<long long>(QFileInfo(w->queueKeeper().path()).size()));
    printRow("snapshot of the lists (GUI thread)", snapshot);
    printRow("serialise + checksum (writer thread)", encode);
    printRow("serialise, write, sync, rename (writer thread)", write);
}

void restoring()
{
    std::printf("\nRestoring %d entries\n", g_entries);
    std::vector<double> read, restore, start;
    for (int run = 0; run < g_runs; ++run) {
        Place place;
        QueueFile::write(QueueKeeper::defaultPath(), sampleQueue(g_entries));
        read.push_back(timeMs([&] { QueueFile::read(QueueKeeper::defaultPath()); }));
        {
            auto w = window(QMessageBox::Yes);
            const KeptEntries kept = QueueFile::read(QueueKeeper::defaultPath()).entries;
            restore.push_back(timeMs([&] { w->queueKeeper().restore(kept); }));
        }
        // The whole start: shown, asked, answered Yes, the lists filled.
        auto w = window(QMessageBox::Yes);
        const long long shown = monotonicNs();
        w->show();
        waitUntil([&] { return w->queueKeeper().keeping(); });
        start.push_back(msSince(shown));
        if (w->lstFilename->count() != g_entries)
            std::printf("  restore gave %d entries!\n", w->lstFilename->count());
    }
    printRow("read + parse + check the file", read);
    printRow("put back into the two lists", restore);
    printRow("window shown to queue back (all of the above)", start);
}

// The sample queue with every entry's latest run kept, each with a full log
// of lines as FFmpeg writes them.
KeptEntries sampleQueueWithRuns(int count)
{
    KeptEntries entries = sampleQueue(count);
    for (int i = 0; i < entries.size(); ++i) {
        RunRecord run;
        run.id = QStringLiteral("%1").arg(i + 1, 32, 16, QLatin1Char('0'));
        run.source = entries[i].folder + QLatin1Char('/') + entries[i].name;
        run.destination = QStringLiteral("/home/ann/Media/") + entries[i].name + QStringLiteral(".avi");
        run.commandLine = QStringLiteral("/opt/reelshift/avcodec.dll -y -i \"%1\" \"%2\"")
                              .arg(run.source, run.destination);
        run.outcome = QueueMark::Failed;
        run.reason = QStringLiteral("FFmpeg could not read the source");
        run.started = 1765838400000 + i * 1000;
        run.ended = run.started + 950;
        for (std::size_t line = 0; line < ToolOutputParser::kMaxLogLines; ++line)
            run.log << QStringLiteral("[mpeg4 @ 0x55d0c0a1b2c0] ac-tex damaged at %1 %2 (line %3)")
                           .arg(i % 40).arg(line % 30).arg(line);
        entries[i].run = std::make_shared<const RunRecord>(run);
    }
    return entries;
}

void logs()
{
    std::printf("\n%d entries, each with a run of %zu log lines\n", g_entries, ToolOutputParser::kMaxLogLines);
    std::vector<double> plain, first, later, snapshot, read, readOne, restore;
    qint64 folderBytes = 0;
    qint64 queueBytes = 0;
    for (int run = 0; run < std::max(1, g_runs / 5); ++run) {
        Place place;
        const QString path = QueueKeeper::defaultPath();
        const KeptEntries withoutRuns = sampleQueue(g_entries);
        KeptEntries entries = sampleQueueWithRuns(g_entries);
        plain.push_back(timeMs([&] { QueueFile::write(path, withoutRuns); }));
        {
            QueueFileWriter writer(path);
            first.push_back(timeMs([&] {
                writer.submit(entries);
                writer.waitUntilWritten();
            }));
            // The keep a change of one mark brings: no run is new.
            for (int change = 0; change < 5; ++change) {
                entries[change].mark = QueueMark::Converted;
                later.push_back(timeMs([&] {
                    writer.submit(entries);
                    writer.waitUntilWritten();
                }));
            }
        }
        folderBytes = 0;
        const QString folder = RunLogStore(path).folder();
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            folderBytes += file.size();
        queueBytes = QFileInfo(path).size();
        KeptEntries back;
        read.push_back(timeMs([&] {
            const QueueFile::Contents contents = QueueFile::read(path);
            back = contents.entries;
            RunLogStore(path).read(back, contents.stamp);
        }));
        for (int i = 0; i < 20; ++i) {
            const int row = i * (g_entries / 20);
            std::optional<RunRecord> one;
            readOne.push_back(timeMs([&] { one = RunLogStore(path).readRun(back[row].run->id); }));
            if (!one || *one != *entries[row].run)
                std::printf("  the run read back differs!\n");
        }
        auto w = window(QMessageBox::Yes);
        restore.push_back(timeMs([&] { w->queueKeeper().restore(entries); }));
        for (int i = 0; i < 10; ++i)
            snapshot.push_back(timeMs([&] { w->queueKeeper().snapshot(); }));
    }
    std::printf("  queue file %lld bytes; runs beside it %lld bytes\n", static_cast<long long>(queueBytes),
                static_cast<long long>(folderBytes));
    printRow("keep without runs (the queue file alone, as before)", plain);
    printRow("first keep with runs (every run written once)", first);
    printRow("a later keep (one mark changed, no new run)", later);
    printRow("snapshot of the lists with runs (GUI thread)", snapshot);
    printRow("read the queue file and the runs' index (a start)", read);
    printRow("read one run's file (Show Log...)", readOne);
    printRow("put back into the two lists, runs included", restore);
}

// Records the event loop from now until stop() returns true and every write
// handed to the writer is done: the longest delivery, and the longest time
// between two firings of a 1 ms probe (how long the loop was held, waiting
// for a core included).
struct HoldFigures {
    double longestDeliveryMs = 0;
    double longestDeliveryCpuMs = 0;
    QString longestWhat;
    double longestGapMs = 0;
    double gapP999Ms = 0;
    int writes = 0;
    double wallMs = 0;
    double keeperMs = 0; // the longest delivery of the keeper's delay: snapshot and hand-over
    std::vector<std::pair<double, QString>> kinds;
};

HoldFigures recordHolds(KindTimedApplication& app, frmMain& w, const std::function<bool()>& stop)
{
    QueueKeeper& keeper = w.queueKeeper();
    const int writesBefore = keeper.writer().writes();
    std::vector<double> gaps;
    long long last = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const long long now = monotonicNs();
        gaps.push_back((now - last) / 1e6);
        last = now;
    });
    app.startRecording(w.Timer1);
    app.recordKinds(true);
    const long long start = monotonicNs();
    last = start;
    probe.start(1);
    waitUntil(stop);
    // The last change's delay, then its write.
    runEvents(QueueKeeper::kDelayMs + 50);
    waitUntil([&] { return !keeper.writer().busy(); });
    probe.stop();
    app.stopRecording();
    app.recordKinds(false);

    HoldFigures f;
    f.wallMs = msSince(start);
    f.longestDeliveryMs = largest(app.deliveriesMs());
    f.longestDeliveryCpuMs = app.longestCpuMs();
    f.longestWhat = app.longestWhat();
    f.longestGapMs = largest(gaps);
    f.gapP999Ms = percentile(gaps, 99.9);
    f.writes = keeper.writer().writes() - writesBefore;
    f.kinds = app.longestByKind();
    for (const auto& kind : f.kinds) {
        if (kind.second.endsWith(QLatin1String("QTimer queueKeeperDelay")))
            f.keeperMs = std::max(f.keeperMs, kind.first);
    }
    return f;
}

void printHolds(const char* what, const HoldFigures& f)
{
    std::printf("  %s\n", what);
    std::printf("    %d write(s) in %.0f ms; longest delivery %.2f ms (CPU %.2f ms): %s\n", f.writes, f.wallMs,
                f.longestDeliveryMs, f.longestDeliveryCpuMs, f.longestWhat.toLocal8Bit().constData());
    std::printf("    probe: longest gap %.2f ms, p99.9 %.2f ms\n", f.longestGapMs, f.gapP999Ms);
    std::printf("    the keeper's delay (snapshot, hand-over to the writer): longest %.2f ms\n", f.keeperMs);
    std::printf("    longest deliveries by kind (event type number, receiver):");
    for (std::size_t i = 0; i < f.kinds.size() && i < 3; ++i)
        std::printf("%s %.2f ms %s", i ? ";" : "", f.kinds[i].first, f.kinds[i].second.toLocal8Bit().constData());
    std::printf("\n");
    std::fflush(stdout); // whole lines, between the platform's warnings
}

// A shown window that has dealt with the kept queue. Not kept: the keeper no
// longer hears the lists' changes, as before the queue was kept (baseline).
std::unique_ptr<frmMain> shownWindow(bool kept)
{
    auto w = window(QMessageBox::No);
    w->show();
    waitUntil([&] { return w->queueKeeper().keeping(); });
    if (!kept) {
        QObject::disconnect(w->lstFilename->model(), nullptr, &w->queueKeeper(), nullptr);
        QObject::disconnect(w->lstPath->model(), nullptr, &w->queueKeeper(), nullptr);
    }
    return w;
}

// A drop: every entry arrives in one event-loop turn (the drop itself is
// not recorded), and the window goes on while they are written.
void dropScenario(KindTimedApplication& app, const KeptEntries& entries, bool kept)
{
    Place place;
    auto w = shownWindow(kept);
    const double dropMs = timeMs([&] {
        for (const KeptEntry& e : entries)
            w->AddQueueEntry(e.folder, e.name);
    });
    const HoldFigures f = recordHolds(app, *w, [] { return true; });
    std::printf("  drop, %s: the drop itself (AddQueueEntry x %d) %.0f ms\n", kept ? "kept" : "not kept (baseline)",
                int(entries.size()), dropMs);
    printHolds("the following 300 ms:", f);
}

// A batch of tiny files: every 20 ms one entry is done and the next starts
// (two marks change), for 3 s; each write holds every entry.
void batchScenario(KindTimedApplication& app, const KeptEntries& entries, bool kept)
{
    Place place;
    auto w = shownWindow(kept);
    w->queueKeeper().restore(entries);
    runEvents(QueueKeeper::kDelayMs + 50);
    waitUntil([&] { return !w->queueKeeper().writer().busy(); });
    int next = 0;
    QElapsedTimer clock;
    QTimer files;
    QObject::connect(&files, &QTimer::timeout, [&] {
        w->lstFilename->item(next)->setData(QueueMarkRole, int(QueueMark::Converted));
        w->lstFilename->item(next + 1)->setData(QueueMarkRole, int(QueueMark::Running));
        ++next;
    });
    clock.start();
    files.start(20);
    const HoldFigures f = recordHolds(app, *w, [&] {
        if (clock.elapsed() < 3000)
            return false;
        files.stop();
        return true;
    });
    std::printf("  batch, %s: %d entries marked done, one every 20 ms\n", kept ? "kept" : "not kept (baseline)",
                next);
    printHolds("during it:", f);
}

void holding(KindTimedApplication& app)
{
    std::printf("\nEvent loop while %d entries are kept (1 ms probe)\n", g_entries);
    const KeptEntries entries = sampleQueue(g_entries);
    for (int run = 0; run < 3; ++run) {
        std::printf(" run %d\n", run + 1);
        for (const bool kept : {true, false})
            dropScenario(app, entries, kept);
        for (const bool kept : {true, false})
            batchScenario(app, entries, kept);
    }
}

// How long one queue operation holds the event loop with g_entries queued:
// the operation is one delivery of its own (as a click or a drop is), then
// the next 300 ms (the list's layout and repaints, the keeper's write).
void operation(KindTimedApplication& app, const char* what, const std::function<void(frmMain&)>& setUp,
               const std::function<void(frmMain&)>& act, const std::function<bool()>& stop = {})
{
    Place place;
    auto w = shownWindow(true);
    setUp(*w);
    runEvents(QueueKeeper::kDelayMs + 50);
    waitUntil([&] { return !w->queueKeeper().writer().busy(); });
    bool done = false;
    QTimer::singleShot(0, w.get(), [&] {
        act(*w);
        done = true;
    });
    const HoldFigures f = recordHolds(app, *w, [&] { return done && (!stop || stop()); });
    printHolds(what, f);
}

// The step every 20 ms for 2 s, as a batch's changes come.
void repeated(KindTimedApplication& app, const char* what, const std::function<void(frmMain&)>& setUp,
              const std::function<void(frmMain&)>& step)
{
    QElapsedTimer clock;
    QTimer steps;
    frmMain* window = nullptr;
    QObject::connect(&steps, &QTimer::timeout, [&] { step(*window); });
    operation(app, what, setUp,
              [&](frmMain& w) {
                  window = &w;
                  clock.start();
                  steps.start(20);
              },
              [&] {
                  if (clock.elapsed() < 2000)
                      return false;
                  steps.stop();
                  return true;
              });
}

void operations(KindTimedApplication& app)
{
    std::printf("\nQueue operations with %d entries queued (1 ms probe)\n", g_entries);
    const KeptEntries entries = sampleQueue(g_entries);
    QTemporaryDir files;
    QStringList paths;
    for (const KeptEntry& e : entries) {
        paths << files.filePath(e.name);
        QFile(paths.last()).open(QIODevice::WriteOnly);
    }
    const QStringList hundred = paths.mid(0, 100);
    const auto queued = [&](frmMain& w) { w.queueKeeper().restore(entries); };
    const auto queuedSelected = [&](frmMain& w) {
        w.queueKeeper().restore(entries);
        w.lstFilename->setCurrentRow(g_entries / 2);
    };
    for (int run = 0; run < 3; ++run) {
        std::printf(" run %d\n", run + 1);
        // A drop of many files, or of a folder, goes in a part at a time:
        // recorded until it is all in.
        frmMain* dropped = nullptr;
        const auto allIn = [&] { return dropped && !dropped->entriesComing(); };
        operation(app, "drop of all the entries' files on an empty queue", [](frmMain&) {},
                  [&](frmMain& w) {
                      dropped = &w;
                      w.lstFilename_OLEDragDrop(paths);
                  },
                  allIn);
        operation(app, "drop of their folder (10,000 files) on an empty queue", [](frmMain&) {},
                  [&](frmMain& w) {
                      dropped = &w;
                      w.lstFilename_OLEDragDrop({files.path()});
                  },
                  allIn);
        operation(app, "drop of 100 files on the full queue", queued,
                  [&](frmMain& w) { w.lstFilename_OLEDragDrop(hundred); });
        // As a batch of tiny files sets them: one entry done, the next
        // running.
        int next = g_entries / 3;
        repeated(app, "mark changes, two every 20 ms for 2 s", queued, [&](frmMain& w) {
            w.lstFilename->item(next)->setData(QueueMarkRole, int(QueueMark::Converted));
            w.lstFilename->item(next + 1)->setData(QueueMarkRole, int(QueueMark::Running));
            ++next;
        });
        // Four entries running at once, each telling its percentage.
        int percent = 0;
        repeated(app, "percentages of four running entries, every 20 ms for 2 s",
                 [&](frmMain& w) {
                     w.queueKeeper().restore(entries);
                     for (int row = 0; row < 4; ++row)
                         w.lstFilename->item(g_entries / 3 + row)->setData(QueueMarkRole, int(QueueMark::Running));
                 },
                 [&](frmMain& w) {
                     percent = (percent + 1) % 100;
                     for (int row = 0; row < 4; ++row)
                         w.lstFilename->item(g_entries / 3 + row)->setData(QueueProgressRole, percent);
                 });
        operation(app, "remove the middle entry", queuedSelected, [](frmMain& w) { w.imgRemove_Click(); });
        operation(app, "up from the middle entry", queuedSelected, [](frmMain& w) { w.imgUp_Click(); });
        operation(app, "down from the middle entry", queuedSelected, [](frmMain& w) { w.imgDown_Click(); });
        operation(app, "clear all files", queued, [](frmMain& w) { w.mmuClearAllFiles_Click(); });
        // Putting a kept queue back: from show() of a new window (its
        // question answered Yes) until the queue is back and kept.
        {
            Place place;
            QueueFile::write(QueueKeeper::defaultPath(), entries);
            auto w = window(QMessageBox::Yes);
            QTimer::singleShot(0, w.get(), [&] { w->show(); });
            const HoldFigures f = recordHolds(app, *w, [&] { return w->queueKeeper().keeping(); });
            if (w->lstFilename->count() != g_entries)
                std::printf("  restore gave %d entries!\n", w->lstFilename->count());
            printHolds("put a kept queue back at start (shown, Yes, lists filled)", f);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--entries") == 0)
            g_entries = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--runs") == 0)
            g_runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--only") == 0)
            g_only = argv[i + 1];
    }
    KindTimedApplication app(argc, argv);
    std::printf("queue_bench: %ld cores, load %s\n", sysconf(_SC_NPROCESSORS_ONLN), loadAverage().c_str());
    const auto wanted = [](const char* part) { return g_only.empty() || g_only == part; };
    if (wanted("writing"))
        writing();
    if (wanted("restoring"))
        restoring();
    if (wanted("holding"))
        holding(app);
    if (wanted("operations"))
        operations(app);
    if (wanted("logs"))
        logs();
    std::printf("load after %s\n", loadAverage().c_str());
    return 0;
}
