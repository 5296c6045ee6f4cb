#pragma once

#include "ui/keptqueue/KeptEntry.h"

#include <ostream>

// Readable failure messages for kept entries.
inline void PrintTo(const KeptEntry& e, std::ostream* os)
{
    *os << '{' << int(e.mark) << ", \"" << e.name.toStdString() << "\", \"" << e.folder.toStdString() << "\", \""
        << e.reason.toStdString() << "\"}";
}
