#pragma once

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
};
