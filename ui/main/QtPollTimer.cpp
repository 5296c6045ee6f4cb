/*
 * Puts an interval, an on/off switch and a replaceable handler over a QTimer owned elsewhere,
 * which must outlive this object.
 */
#include "QtPollTimer.h"

#include <QTimer>

QtPollTimer::QtPollTimer(QTimer& timer)
    : m_timer(timer)
{
    // The timer is the connection's context, not this object, so the destructor has to disconnect
    // or a later timeout would call into a destroyed object.
    m_connection = QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
}

QtPollTimer::~QtPollTimer()
{
    QObject::disconnect(m_connection);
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
    // Enabling a running timer leaves it alone, since start() would begin its interval anew.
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
    if (!m_timer.isActive() || !m_handler)
        return;
    // The handler may replace itself (a new run starts inside the tick).
    auto handler = m_handler;
    handler();
}
