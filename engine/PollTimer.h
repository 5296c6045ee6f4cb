#pragma once

#include <cstdint>
#include <functional>

// The timer the converter borrows from its owner to poll the tool's output.
// The owner delivers each tick by calling the registered handler on the thread
// that owns the converter.
class PollTimer {
public:
    virtual ~PollTimer() = default;

    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    // Replaces the tick handler; an empty function stops delivery.
    virtual void setTickHandler(std::function<void()> handler) = 0;

    // Optionally calls onReady on the owner's thread, between ticks, whenever
    // the tool's output handle has something to read or has ended, so the end
    // of a run is noticed when it happens rather than on the next tick. An
    // owner that cannot watch handles keeps these defaults: runs then end on
    // ticks alone. A negative handle or an empty function stops the watch; it
    // is always stopped before the handle is closed.
    virtual void watchOutput(std::intptr_t handle, std::function<void()> onReady)
    {
        (void)handle;
        (void)onReady;
    }
};
