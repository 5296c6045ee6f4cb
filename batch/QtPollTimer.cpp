#include "QtPollTimer.h"

#include <QTimer>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#else
#include <QSocketNotifier>
#endif

QtPollTimer::QtPollTimer(QTimer& timer)
    : m_timer(timer)
{
    m_connection = QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
}

QtPollTimer::~QtPollTimer()
{
    QObject::disconnect(m_connection);
}

void QtPollTimer::watchOutput(std::intptr_t handle, std::function<void()> onReady)
{
    // One notifier, re-pointed for each run: it may be told to stop from
    // inside its own activation, so it is never deleted here.
    if (m_outputNotifier)
        m_outputNotifier->setEnabled(false);
    m_onOutputReady = {};
    if (handle < 0 || !onReady)
        return;
#ifdef Q_OS_WIN
    if (!m_outputNotifier) {
        m_outputNotifier = std::make_unique<QWinEventNotifier>();
        QObject::connect(m_outputNotifier.get(), &QWinEventNotifier::activated, m_outputNotifier.get(),
                         [this] { outputReady(); });
    }
    m_onOutputReady = std::move(onReady);
    m_outputNotifier->setHandle(reinterpret_cast<Qt::HANDLE>(handle));
#else
    if (!m_outputNotifier) {
        m_outputNotifier = std::make_unique<QSocketNotifier>(QSocketNotifier::Read);
        QObject::connect(m_outputNotifier.get(), &QSocketNotifier::activated, m_outputNotifier.get(),
                         [this] { outputReady(); });
    }
    m_onOutputReady = std::move(onReady);
    m_outputNotifier->setSocket(static_cast<qintptr>(handle));
#endif
    m_outputNotifier->setEnabled(true);
}

void QtPollTimer::outputReady()
{
    if (!m_onOutputReady)
        return;
    if (m_timer.signalsBlocked()) {
        // It fires for as long as the pipe is readable: hold it till a tick.
        m_outputNotifier->setEnabled(false);
        return;
    }
#ifdef Q_OS_WIN
    // An ended process stays signalled: once per tick is enough, until the
    // pipe it held has drained.
    m_outputNotifier->setEnabled(false);
#endif
    auto onReady = m_onOutputReady;
    onReady();
}

void QtPollTimer::setInterval(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

int QtPollTimer::interval() const
{
    return m_timer.interval();
}

void QtPollTimer::setEnabled(bool enabled)
{
    if (!enabled)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

bool QtPollTimer::isEnabled() const
{
    return m_timer.isActive();
}

void QtPollTimer::setTickHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

void QtPollTimer::tick()
{
    if (m_onOutputReady)
        m_outputNotifier->setEnabled(true);
    if (!m_timer.isActive() || !m_handler)
        return;
    // The handler may replace itself (a new run starts inside the tick).
    auto handler = m_handler;
    handler();
}
