#pragma once

#include "PowerAction.h"

// Asks the system to sleep or to shut down, as the user may do it from the
// desktop (the system may still ask for a password, or refuse). A build made
// for the tests asks only a private stand-in, never the machine.
class SystemPower {
public:
    // False when the request could not even be made; None asks nothing.
    bool request(PowerAction action);
};
