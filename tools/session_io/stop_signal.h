// SIGTERM, SIGINT and SIGHUP end a run the ordinary way, so that its temporary directory and
// store are cleaned up: the handler only records the signal; reading the script and running
// ticks stop at the next chance, and main() raises the signal again once everything is closed.
#pragma once

namespace session_io {

void installStopHandlers();
// The signal that asked the run to stop; 0 while none has.
int stopSignal();
// After cleaning up: ends the process by that signal, as if it had not been caught.
[[noreturn]] void reraiseStopSignal();

}  // namespace session_io
