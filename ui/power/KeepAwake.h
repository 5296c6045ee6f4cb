#pragma once

#include <memory>

// Keeps the computer from going to sleep on its own while it is held; the
// screen may still turn off. Held while a batch runs, let go on every way it
// ends and when the program ends. A pause lets the computer sleep meanwhile
// without losing the hold: it comes back when the pause ends.
//
// The system may be slow to grant the lock: hold() only asks, and the lock
// arrives later from the event loop (locked() turns true then). A lock that
// arrives when it is no longer wanted is given back at once. Used on the
// window's thread, within the application's life.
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
    struct Lock;
    struct LockDeleter {
        void operator()(Lock* lock) const; // the backend's
    };
    // The backend's request under way. Deleting it means nobody waits for
    // its answer any more: a lock granted afterwards is given back.
    struct Request;
    struct RequestDeleter {
        void operator()(Request* request) const; // the backend's
    };

    void update();
    // The backend: asks the system for its lock, setting m_request while it
    // waits, and answers through granted(), perhaps before it returns.
    void acquire();
    // The answer: the lock, or null when refused. It is kept only when still
    // wanted; a refusal is not asked again until the hold or pause changes.
    void granted(Lock* lock);
    void letGo();

    std::unique_ptr<Lock, LockDeleter> m_lock;
    std::unique_ptr<Request, RequestDeleter> m_request;
    bool m_wanted = false;
    bool m_paused = false;
};
