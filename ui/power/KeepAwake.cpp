// What holding means; the system's lock itself is the backend's.
#include "KeepAwake.h"

KeepAwake::KeepAwake() = default;

KeepAwake::~KeepAwake()
{
    m_wanted = false;
    update();
    // A request still under way gives its lock back when it comes.
    m_request.reset();
}

void KeepAwake::hold()
{
    m_wanted = true;
    update();
}

void KeepAwake::release()
{
    m_wanted = false;
    update();
}

void KeepAwake::setPaused(bool paused)
{
    m_paused = paused;
    update();
}

void KeepAwake::update()
{
    const bool need = m_wanted && !m_paused;
    // While a request is under way its answer decides: no second one.
    if (need && !m_lock && !m_request)
        acquire();
    else if (!need && m_lock)
        letGo();
}

void KeepAwake::granted(Lock* lock)
{
    m_request.reset();
    std::unique_ptr<Lock, LockDeleter> answer(lock);
    if (m_wanted && !m_paused)
        m_lock = std::move(answer);
}
