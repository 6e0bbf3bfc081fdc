// Ctrl+C as a request rather than an end: the first one asks the running work
// to stop at its next safe point (a transfer, after its current block); a
// second one ends the program at once, as Ctrl+C always does.
//
// The signal handler only sets a flag; whoever runs the work reads it at its
// safe points. The flag is the one process-wide value here, because a signal
// handler can reach nothing else.
#pragma once

namespace vorn {

// Installs the handler for SIGINT and makes sure SIGINT is not blocked. When
// SIGINT is ignored (a program started in the background), it stays ignored
// and false is returned.
bool installInterruptHandler();

// True once Ctrl+C was pressed after installInterruptHandler.
bool interruptRequested();

}  // namespace vorn
