#pragma once
// The end a session or a service manager asks for: SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in
// a terminal) and SIGHUP (the terminal closed) end the event loop as Exit does, so that every
// owner's work on the way out runs: the jobs' tools end, the settings are written and the
// library closes with its journal folded into it (left open, the next start replays it). A
// second signal of the same kind ends the process at once, for a way out that hangs.
//
// main() catches the signals as soon as the application exists, and hands them to the event
// loop just before it runs: a signal during start-up waits until start-up is done (its nested
// waits are never cut short), then ends the loop at once.

class QObject;

namespace termination_signals {

// Installs the handlers. False (with a warning) when the pipe or a handler could not be set up:
// the signals then end the process at once, as they do by default.
bool catchSignals();

// From here on a caught signal (also one caught before) ends the event loop. The notifier that
// watches for them belongs to `owner`.
void endEventLoopOnSignal(QObject *owner);

} // namespace termination_signals
