#include "platform/close_signals.h"

#include <unistd.h>

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t received = 0;

// Closing standard input also ends a read of the script that starts after
// the signal (one already waiting returns with EINTR).
extern "C" void NoteSignal(int signal) {
  received = signal;
  close(STDIN_FILENO);
}

}  // namespace

void InstallCloseSignals() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int CloseSignal() { return received; }

}  // namespace platform
