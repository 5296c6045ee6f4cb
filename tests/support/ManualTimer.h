#pragma once

#include "engine/PollTimer.h"

// A poll timer the test ticks by hand: exact, no event loop.
class ManualTimer : public PollTimer {
public:
    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool isEnabled() const override { return m_enabled; }
    void setTickHandler(std::function<void()> handler) override { m_handler = std::move(handler); }

    void watchOutput(std::intptr_t handle, std::function<void()> onReady) override
    {
        m_watched = handle;
        m_onOutputReady = std::move(onReady);
    }

    bool hasHandler() const { return static_cast<bool>(m_handler); }
    // The handle being watched, -1 when none.
    std::intptr_t watchedHandle() const { return m_onOutputReady ? m_watched : -1; }

    // Delivers the output watch's wake-up, as an event loop would between
    // ticks; false when nothing is watched.
    bool wake()
    {
        if (!m_onOutputReady)
            return false;
        auto onReady = m_onOutputReady;
        onReady();
        return true;
    }

    // Delivers one tick when enabled, as a real timer would; false when disabled.
    bool tick()
    {
        if (!m_enabled || !m_handler)
            return false;
        auto handler = m_handler;
        handler();
        return true;
    }

private:
    int m_interval = 0;
    bool m_enabled = false;
    std::function<void()> m_handler;
    std::intptr_t m_watched = -1;
    std::function<void()> m_onOutputReady;
};
