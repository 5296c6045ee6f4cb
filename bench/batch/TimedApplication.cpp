#include "TimedApplication.h"

#include "BatchRig.h"

#include <QEvent>
#include <QMetaEnum>
#include <QTimer>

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
    const char* typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return QStringLiteral("%1 to %2 %3")
        .arg(QString::fromLatin1(typeName ? typeName : "?"), QString::fromLatin1(className),
             objectName.isEmpty() ? QStringLiteral("(unnamed)") : objectName);
}

} // namespace

TimedApplication::TimedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    if (!m_recording || m_depth > 0) {
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        return result;
    }
    // Read before delivery: the handler may delete either.
    const QEvent::Type type = event->type();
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
    if (m_batchRunning ? m_batchRunning() : m_timer1->isActive())
        m_timer1WasOn = true;
    else if (m_timer1WasOn && m_batchEndNs == 0)
        m_batchEndNs = end;
    if (ms > m_longestMs) {
        m_longestMs = ms;
        m_longestCpuMs = cpuMs;
        m_longestWhat = describe(type, className, objectName);
    }
    if (cpuMs > m_mostCpuMs) {
        m_mostCpuMs = cpuMs;
        m_mostCpuWhat = describe(type, className, objectName);
    }
    return result;
}

void TimedApplication::startRecording(const QTimer* timer1, std::function<bool()> batchRunning)
{
    m_timer1 = timer1;
    m_batchRunning = std::move(batchRunning);
    m_timer1WasOn = m_batchRunning ? m_batchRunning() : timer1->isActive();
    m_deliveriesMs.clear();
    m_ticksMs.clear();
    m_wakeUpsMs.clear();
    m_longestMs = -1;
    m_longestCpuMs = 0;
    m_longestWhat.clear();
    m_mostCpuMs = -1;
    m_mostCpuWhat.clear();
    m_batchEndNs = 0;
    m_recording = true;
}

void TimedApplication::stopRecording()
{
    m_recording = false;
}
