#pragma once

// SIGTERM and SIGINT ask the tool to stop: the handler only records the
// request and wakes the wait loop through a pipe. SIGPIPE is ignored.
// Windows has no signals: there the request is the stop event that the
// converter created for this process id (platform/ToolStopEvent.h), or
// Ctrl+C / Ctrl+Break on a console.
namespace stopSignal {

void install();
bool requested();
// Readable once a stop was requested; for poll(). -1 on Windows.
int wakeFd();
// Which signal asked, 0 if none (SIGTERM for any request on Windows).
int signalNumber();

#ifdef _WIN32
// Signalled once a stop was requested; for WaitForMultipleObjects().
void* stopEvent();
#endif

} // namespace stopSignal
