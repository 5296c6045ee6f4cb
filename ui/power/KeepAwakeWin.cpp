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

void KeepAwake::acquire()
{
#ifdef REELSHIFT_TEST_BUILD
    // A build made for the tests leaves the machine's settings alone.
    return;
#else
    if (SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0)
        m_lock.reset(new Lock);
#endif
}

void KeepAwake::letGo()
{
    m_lock.reset();
}
