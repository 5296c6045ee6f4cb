// The lock on Windows: the GUI thread's execution state says the system is
// required (not the display) until it is cleared again. Every call comes
// from the GUI thread, as the state belongs to the thread that set it.
#include "KeepAwake.h"

#include <windows.h>

struct KeepAwake::Lock {
};

void KeepAwake::LockDeleter::operator()(Lock* lock) const
{
    SetThreadExecutionState(ES_CONTINUOUS);
    delete lock;
}

// The state is set at once: no request is ever left waiting.
struct KeepAwake::Request {
};

void KeepAwake::RequestDeleter::operator()(Request* request) const
{
    delete request;
}

void KeepAwake::acquire()
{
#ifdef REELSHIFT_TEST_BUILD
    // A build made for the tests leaves the machine's settings alone.
    granted(nullptr);
#else
    granted(SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0 ? new Lock : nullptr);
#endif
}

void KeepAwake::letGo()
{
    m_lock.reset();
}
