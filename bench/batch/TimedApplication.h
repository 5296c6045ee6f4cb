#pragma once

#include <QApplication>
#include <QString>

#include <sys/resource.h>

#include <functional>
#include <vector>

class QTimer;

// An application that times every event its event loop delivers (outermost
// deliveries only: an event sent from inside a handler is part of that
// handler's time). While recording, it also keeps apart the deliveries that
// run the converters (the ticks of the window's Timer1 or of a slot's timer
// when several convert at once, and wake-ups from a socket notifier, which is
// how a converter may watch its pipe), and notes when the batch ended: the
// end of the first delivery after which Timer1, once on, is off (it stays on
// from one file to the next), or, when batchRunning is given, after which
// that, once true, is false.
class TimedApplication : public QApplication {
public:
    TimedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void startRecording(const QTimer* timer1, std::function<bool()> batchRunning = {});
    void stopRecording();

    // Milliseconds each delivery took, in order.
    const std::vector<double>& deliveriesMs() const { return m_deliveriesMs; }
    const std::vector<double>& ticksMs() const { return m_ticksMs; }
    const std::vector<double>& wakeUpsMs() const { return m_wakeUpsMs; }
    // Receiver and event type of the longest delivery, and the CPU time the
    // thread spent in it (much less than its length: the process was waiting
    // for a core, not working).
    const QString& longestWhat() const { return m_longestWhat; }
    double longestCpuMs() const { return m_longestCpuMs; }
    // The most CPU time one delivery took, and what it was.
    double mostCpuMs() const { return m_mostCpuMs; }
    const QString& mostCpuWhat() const { return m_mostCpuWhat; }
    // CLOCK_MONOTONIC ns; 0 while the batch has not ended.
    long long batchEndNs() const { return m_batchEndNs; }

    // A probe fired: of the longest time between two firings while
    // recording, what the GUI thread did meanwhile: its CPU time, how often
    // it was preempted (involuntary context switches) and waited (voluntary
    // ones), its page faults that read the disk, and the longest delivery in it.
    void probeFired();
    const QString& longestGapWhat() const { return m_longestGapWhat; }

private:
    int m_depth = 0;
    bool m_recording = false;
    const QTimer* m_timer1 = nullptr;
    std::function<bool()> m_batchRunning;
    bool m_timer1WasOn = false;
    std::vector<double> m_deliveriesMs;
    std::vector<double> m_ticksMs;
    std::vector<double> m_wakeUpsMs;
    double m_longestMs = -1;
    double m_longestCpuMs = 0;
    QString m_longestWhat;
    double m_mostCpuMs = -1;
    QString m_mostCpuWhat;
    long long m_batchEndNs = 0;
    // Since the probe's last firing.
    long long m_probeNs = 0;
    long long m_probeCpuNs = 0;
    rusage m_probeUsage{};
    long long m_probeWaitedNs = 0;
    double m_gapLongestMs = 0;
    double m_gapLongestCpuMs = 0;
    QString m_gapLongestWhat;
    int m_gapDeliveries = 0;
    double m_longestGapMs = 0;
    QString m_longestGapWhat;
};
