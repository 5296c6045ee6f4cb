#pragma once

#include <memory>

// Keeps the computer from going to sleep on its own while it is held; the
// screen may still turn off. Held while a batch runs, let go on every way it
// ends and when the program ends. A pause lets the computer sleep meanwhile
// without losing the hold: it comes back when the pause ends.
class KeepAwake {
public:
    KeepAwake();
    ~KeepAwake();
    KeepAwake(const KeepAwake&) = delete;
    KeepAwake& operator=(const KeepAwake&) = delete;

    void hold();
    void release();
    // The batch's pause: true lets the system lock go, false takes it again
    // when still held.
    void setPaused(bool paused);

    bool wanted() const { return m_wanted; }
    bool paused() const { return m_paused; }
    // The system has granted the lock and it is kept now.
    bool locked() const { return m_lock != nullptr; }

private:
    void update();
    // The backend: asks the system for its lock (m_lock set when granted),
    // and gives it back.
    void acquire();
    void letGo();

    struct Lock;
    struct LockDeleter {
        void operator()(Lock* lock) const; // the backend's
    };
    std::unique_ptr<Lock, LockDeleter> m_lock;
    bool m_wanted = false;
    bool m_paused = false;
};
