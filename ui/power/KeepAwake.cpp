// What holding means; the system's lock itself is the backend's.
#include "KeepAwake.h"

KeepAwake::KeepAwake() = default;

KeepAwake::~KeepAwake()
{
    m_wanted = false;
    update();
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
    if (need && !m_lock)
        acquire();
    else if (!need && m_lock)
        letGo();
}
