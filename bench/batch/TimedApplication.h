#pragma once

#include <QApplication>
#include <QString>

#include <vector>

// An application that times every event its event loop delivers (outermost
// deliveries only: an event sent from inside a handler is part of that
// handler's time). Times go to a list while recording is on; the deliveries to
// one watched object (Timer1) are also kept apart.
class TimedApplication : public QApplication {
public:
    TimedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void startRecording(const QObject* watched);
    void stopRecording();

    // Milliseconds each delivery took, in order.
    const std::vector<double>& deliveriesMs() const { return m_deliveriesMs; }
    const std::vector<double>& watchedMs() const { return m_watchedMs; }
    // Receiver and event type of the longest delivery.
    const QString& longestWhat() const { return m_longestWhat; }
    // When the last delivery to the watched object ended (CLOCK_MONOTONIC ns).
    long long watchedLastEndNs() const { return m_watchedLastEndNs; }

private:
    int m_depth = 0;
    bool m_recording = false;
    const QObject* m_watched = nullptr;
    std::vector<double> m_deliveriesMs;
    std::vector<double> m_watchedMs;
    double m_longestMs = -1;
    QString m_longestWhat;
    long long m_watchedLastEndNs = 0;
};
