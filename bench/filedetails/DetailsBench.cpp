// The window reading 10,000 queued files' details through the real tool:
// how long until all are in, and how long the event loop is held meanwhile
// (the longest gap between the firings of a 1 ms probe).
#include "BatchRig.h"
#include "TimedApplication.h"

#include "batch/QueueMark.h"
#include "filedetails/FileDetailsQueue.h"
#include "ui/main/QueueList.h"
#include "ui/main/frmMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int g_entries = 10000;
int g_seconds = 0; // 0: until every file's details are in

// Takes the value at the rounded-down position: 150 values at 99 give 148.5, so index 148, the
// second largest. The cap keeps 100 from reading past the end.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p / 100.0 * double(values.size())))];
}

// A few real small files: a clip, a sound, a cut download, a text.
QStringList makeFiles(const QString& folder)
{
    const QString ffmpeg = QStringLiteral("ffmpeg");
    const auto make = [&](const QStringList& args) {
        QProcess::execute(ffmpeg, QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-y")}
                                      + args);
    };
    make({"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=2", "-f", "lavfi", "-i", "sine=d=2", "-c:v", "mpeg4", "-c:a",
          "libmp3lame", folder + "/clip.avi"});
    make({"-f", "lavfi", "-i", "sine=d=3", folder + "/song.mp3"});
    // With +faststart the MP4's index sits at the front, so it can outlast the cut made below.
    make({"-f", "lavfi", "-i", "testsrc=s=160x120:r=10:d=4", "-c:v", "libx264", "-preset", "ultrafast", "-movflags",
          "+faststart", folder + "/whole.mp4"});
    QFile whole(folder + "/whole.mp4");
    whole.open(QIODevice::ReadOnly);
    QFile cut(folder + "/cut.mp4");
    cut.open(QIODevice::WriteOnly);
    // Keeps the first six tenths: 1,000,000 bytes become 600,000. Only the cut copy is queued, not
    // the whole file.
    cut.write(whole.read(whole.size() * 6 / 10));
    cut.close();
    // Text under a clip's extension, for a file whose name promises media but which holds none.
    QFile text(folder + "/notes.avi");
    text.open(QIODevice::WriteOnly);
    text.write("not a clip\n");
    text.close();
    return {QStringLiteral("clip.avi"), QStringLiteral("song.mp3"), QStringLiteral("cut.mp4"), QStringLiteral("notes.avi")};
}


} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object exists, since Qt picks its platform then. A
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Options are read in pairs, so a last key without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--entries") == 0)
            g_entries = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seconds") == 0)
            g_seconds = std::atoi(argv[i + 1]);
    }
    TimedApplication app(argc, argv);
    std::printf("details_bench: %d entries, %ld cores, load %s\n", g_entries, sysconf(_SC_NPROCESSORS_ONLN),
                loadAverage().c_str());

    WrappedProgramFolder program(REAL_TOOL_PATH);
    QTemporaryDir sources;
    const QStringList names = makeFiles(sources.path());
    QStringList paths;
    // The four files repeat in turn: entry 4 is clip.avi again, and 10,000 entries name each file
    // 2,500 times.
    for (int i = 0; i < g_entries; ++i)
        paths << sources.path() + QLatin1Char('/') + names[i % names.size()];

    auto w = openBenchWindow();
    // Lets the window's start-up events pass before anything is recorded.
    runEvents(500);

    std::vector<double> gaps;
    long long last = monotonicNs();
    QTimer probe;
    // Precise, so that a long gap comes from a held event loop and not from the timer's own
    // leeway. A handler that runs for 40 ms shows as a gap of about 40 ms instead of 1.
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const long long now = monotonicNs();
        gaps.push_back((now - last) / 1e6);
        last = now;
        app.probeFired();
    });
    int in = 0;
    int nextMark = 1000;
    QEventLoop loop;
    QElapsedTimer clock;
    // Each signal counts as one file, and the run ends when the count equals g_entries exactly, so
    // this relies on one signal per queued entry.
    QObject::connect(&w->fileDetails(), &FileDetailsQueue::detailsChanged, [&] {
        ++in;
        // Every 1,000th file's arrival, to see the pace hold.
        if (in >= nextMark) {
            std::printf("  %5d in after %6.1f s\n", in, clock.elapsed() / 1000.0);
            std::fflush(stdout);
            nextMark += 1000;
        }
        if (in == g_entries)
            loop.quit();
    });
    // With a limit set, whichever comes first ends the loop, the time or the last file; the
    // figures then cover only the files that are in.
    if (g_seconds > 0)
        QTimer::singleShot(g_seconds * 1000, &loop, &QEventLoop::quit);
    app.startRecording(w->Timer1);
    clock.start();
    // Set again here because the connection was made earlier: otherwise the first gap would
    // include the set-up in between.
    last = monotonicNs();
    probe.start(1);
    // Called directly and not through an event, so its time is missing from the deliveries, but it
    // does count towards the probe's gaps, as the probe is already started.
    w->lstFilename_OLEDragDrop(paths);
    loop.exec();
    probe.stop();
    app.stopRecording();
    const double seconds = clock.elapsed() / 1000.0;
    const double longest = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
    std::printf("%d of %d queued files' details in after %.1f s (%.1f files a second)\n", in, w->lstFilename->count(),
                seconds, in / seconds);
    // The longest gap can exceed the longest delivery, because several deliveries may run between
    // two firings: three of 5 ms in a row hold the probe back for about 15.
    std::printf("event loop: longest gap %.2f ms, p99.9 %.2f ms, p99 %.2f ms; longest delivery %.2f ms (CPU %.2f ms): %s\n",
                longest, percentile(gaps, 99.9), percentile(gaps, 99.0),
                app.deliveriesMs().empty() ? 0.0 : *std::max_element(app.deliveriesMs().begin(), app.deliveriesMs().end()),
                app.longestCpuMs(), app.longestWhat().toLocal8Bit().constData());
    // This text needs one firing as its baseline, so it covers the gaps from the second firing on,
    // while the figures above include the first.
    std::printf("longest gap's surroundings: %s\n", app.longestGapWhat().toLocal8Bit().constData());
    std::printf("load after %s\n", loadAverage().c_str());
    return 0;
}
