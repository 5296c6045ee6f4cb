#pragma once

#include "engine/PollTimer.h"

#include <QMetaObject>

#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;
class QWinEventNotifier;

// Lends a window's QTimer to the converter as its poll timer.
class QtPollTimer : public PollTimer {
public:
    explicit QtPollTimer(QTimer& timer);
    ~QtPollTimer() override;
    QtPollTimer(const QtPollTimer&) = delete;
    QtPollTimer& operator=(const QtPollTimer&) = delete;

    void setInterval(int milliseconds) override;
    int interval() const override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    void setTickHandler(std::function<void()> handler) override;
    // Watches the handle with a read notifier of the event loop (on Windows,
    // where the handle is the tool's process, an event notifier that fires
    // when it ends). While the timer's signals are blocked (the timer is held)
    // the watch is held too, until the next tick.
    void watchOutput(std::intptr_t handle, std::function<void()> onReady) override;

    // Delivers one tick now, as the timer would; nothing while disabled.
    // The timer's timeout lands here too.
    void tick();

private:
    void outputReady();

    QTimer& m_timer;
    std::function<void()> m_handler;
    QMetaObject::Connection m_connection;
#ifdef Q_OS_WIN
    std::unique_ptr<QWinEventNotifier> m_outputNotifier;
#else
    std::unique_ptr<QSocketNotifier> m_outputNotifier;
#endif
    std::function<void()> m_onOutputReady;
};
