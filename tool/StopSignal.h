#pragma once

// SIGTERM and SIGINT ask the tool to stop: the handler only records the
// request and wakes the wait loop through a pipe. SIGPIPE is ignored.
namespace stopSignal {

void install();
bool requested();
// Readable once a stop was requested; for poll().
int wakeFd();
// Which signal asked, 0 if none.
int signalNumber();

} // namespace stopSignal
