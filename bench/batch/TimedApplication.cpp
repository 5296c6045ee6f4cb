/*
 * Measures how long outermost event deliveries hold the GUI thread, in wall time and CPU time.
 * startRecording clears the figures, notify then sorts each delivery's length by kind and keeps
 * the longest and the costliest, and probeFired describes the time since its previous firing when
 * that is the longest yet. The last two share the m_gap fields: notify fills them, probeFired
 * reads and empties them. The CPU and scheduler counts belong to the calling thread, so both must
 * run on the same one.
 */
#include "TimedApplication.h"

#include "BatchRig.h"

#include <QEvent>
#include <QMetaEnum>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>
#include <time.h>

namespace {

long long threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

QString describe(QEvent::Type type, const char* className, const QString& objectName)
{
    // valueToKey gives null for a number the enum does not name, such as an event type registered
    // at run time; that prints as "?".
    const char* typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return QStringLiteral("%1 to %2 %3")
        .arg(QString::fromLatin1(typeName ? typeName : "?"), QString::fromLatin1(className),
             objectName.isEmpty() ? QStringLiteral("(unnamed)") : objectName);
}

// Nanoseconds this thread has waited for a core, runnable (the
// scheduler's own count); -1 where the system does not keep it.
long long runQueueWaitNs()
{
    FILE* file = std::fopen("/proc/thread-self/schedstat", "r");
    if (!file)
        return -1;
    // The first field is the time spent running and is read only to reach the second. A short read
    // puts waited back to -1.
    long long onCpu = 0, waited = -1;
    if (std::fscanf(file, "%lld %lld", &onCpu, &waited) != 2)
        waited = -1;
    std::fclose(file);
    return waited;
}

rusage threadUsage()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage;
}

} // namespace

TimedApplication::TimedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    // The depth is kept while not recording too, so a recording started inside a handler takes
    // nothing until that handler returns, rather than mistaking its inner events for outermost
    // ones.
    if (!m_recording || m_depth > 0) {
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        return result;
    }
    // Read before delivery: the handler may delete either.
    const QEvent::Type type = event->type();
    // Any event to these receivers counts as a tick, whatever its type; the prefix lets numbered
    // slot timers match.
    const bool tick = receiver == m_timer1 || receiver->objectName().startsWith(QLatin1String("slotTimer"));
    const char* className = receiver->metaObject()->className();
    const QString objectName = receiver->objectName();
    const long long cpuStart = threadCpuNs();
    const long long start = monotonicNs();
    ++m_depth;
    const bool result = QApplication::notify(receiver, event);
    --m_depth;
    const long long end = monotonicNs();
    const double cpuMs = (threadCpuNs() - cpuStart) / 1e6;
    const double ms = (end - start) / 1e6;
    m_deliveriesMs.push_back(ms);
    if (tick)
        m_ticksMs.push_back(ms);
    else if (type == QEvent::SockAct)
        m_wakeUpsMs.push_back(ms);
    // The flag latches once the batch is seen running, and the zero check keeps the first end
    // only. The stamp is the end of the delivery, so the cost of asking batchRunning is left out.
    if (m_batchRunning ? m_batchRunning() : m_timer1->isActive())
        m_timer1WasOn = true;
    else if (m_timer1WasOn && m_batchEndNs == 0)
        m_batchEndNs = end;
    if (ms > m_longestMs) {
        m_longestMs = ms;
        m_longestCpuMs = cpuMs;
        m_longestWhat = describe(type, className, objectName);
    }
    // A probe timer's own delivery ends after its handler has emptied these fields, so it counts
    // towards the next gap.
    ++m_gapDeliveries;
    if (ms > m_gapLongestMs) {
        m_gapLongestMs = ms;
        m_gapLongestCpuMs = cpuMs;
        m_gapLongestWhat = describe(type, className, objectName);
    }
    if (cpuMs > m_mostCpuMs) {
        m_mostCpuMs = cpuMs;
        m_mostCpuWhat = describe(type, className, objectName);
    }
    return result;
}

// Without batchRunning, timer1 must not be null. The pointer is kept, so the timer must live as
// long as the recording.
void TimedApplication::startRecording(const QTimer* timer1, std::function<bool()> batchRunning)
{
    m_timer1 = timer1;
    m_batchRunning = std::move(batchRunning);
    m_timer1WasOn = m_batchRunning ? m_batchRunning() : timer1->isActive();
    m_deliveriesMs.clear();
    m_ticksMs.clear();
    m_wakeUpsMs.clear();
    // Below any real length, so that even a delivery of 0 ms gets described.
    m_longestMs = -1;
    m_longestCpuMs = 0;
    m_longestWhat.clear();
    m_mostCpuMs = -1;
    m_mostCpuWhat.clear();
    m_batchEndNs = 0;
    // Zero marks that there is no earlier firing: the first probeFired then only sets the
    // baseline.
    m_probeNs = 0;
    m_longestGapMs = 0;
    m_longestGapWhat.clear();
    m_recording = true;
}

void TimedApplication::probeFired()
{
    // Read before the text is built, so the time spent formatting falls into the next gap. Firings
    // at 5,000,000 and 17,500,000 ns give 12.5 ms.
    const long long now = monotonicNs();
    const long long cpu = threadCpuNs();
    const rusage usage = threadUsage();
    const long long waited = runQueueWaitNs();
    const double gapMs = (now - m_probeNs) / 1e6;
    if (m_recording && m_probeNs != 0 && gapMs > m_longestGapMs) {
        m_longestGapMs = gapMs;
        // Each arg call fills the lowest marker left, so the calls must follow the numbers, not
        // the places in the text: %10 stands second but is filled last. Where the scheduler's
        // count is missing, both readings are -1 and the wait shows as 0.00.
        m_longestGapWhat = QStringLiteral("%1 ms: %2 ms on the CPU, %10 ms runnable waiting for a core, preempted %3 times, waited %8 times (%9 page faults"
                                          " from disk), %4 deliveries, the longest %5 ms (%6, %7 ms CPU)")
                               .arg(gapMs, 0, 'f', 2)
                               .arg((cpu - m_probeCpuNs) / 1e6, 0, 'f', 2)
                               .arg(usage.ru_nivcsw - m_probeUsage.ru_nivcsw)
                               .arg(m_gapDeliveries)
                               .arg(m_gapLongestMs, 0, 'f', 2)
                               .arg(m_gapLongestWhat)
                               .arg(m_gapLongestCpuMs, 0, 'f', 2)
                               .arg(usage.ru_nvcsw - m_probeUsage.ru_nvcsw)
                               .arg(usage.ru_majflt - m_probeUsage.ru_majflt)
                               .arg((waited - m_probeWaitedNs) / 1e6, 0, 'f', 2);
    }
    // The baseline moves at every firing, recorded or not, so a gap never spans more than two
    // neighbouring firings.
    m_probeNs = now;
    m_probeCpuNs = cpu;
    m_probeUsage = usage;
    m_probeWaitedNs = waited;
    m_gapLongestMs = 0;
    m_gapLongestCpuMs = 0;
    m_gapLongestWhat.clear();
    m_gapDeliveries = 0;
}

void TimedApplication::stopRecording()
{
    m_recording = false;
}
