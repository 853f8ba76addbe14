// SIGTERM and SIGINT as the window's close request: the handler only notes
// the signal; the frame loop and the script driver see it and close the
// program the way the window's close button does.
#pragma once

namespace platform {

// Installs the handlers (without SA_RESTART, so that a blocking read of a
// script from standard input returns); the handler closes standard input.
void InstallCloseSignals();
// The signal received since, or 0.
int CloseSignal();

}  // namespace platform
