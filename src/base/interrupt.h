// Ctrl+C (and SIGTERM, SIGHUP) as a request rather than an end: the first one asks the running work
// to stop at its next safe point (a transfer, after its current block); a
// second one ends the program at once, as Ctrl+C always does.
//
// The signal handler only sets a flag; whoever runs the work reads it at its
// safe points. The flag is the one process-wide value here, because a signal
// handler can reach nothing else.
#pragma once

namespace vorn {

// Installs the handler for SIGINT, SIGTERM and SIGHUP (the requests to end
// that kill, systemd and a closing terminal send are taken as Ctrl+C is) and
// makes sure they are not blocked. A signal that is ignored stays ignored;
// when SIGINT is (a program started in the background), false is returned.
bool installInterruptHandler();

// True once one of them came after installInterruptHandler.
bool interruptRequested();

// "Ctrl+C", "SIGTERM" or "SIGHUP": the request that came, for messages.
const char* interruptName();

}  // namespace vorn
