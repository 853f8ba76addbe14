#include "platform/close_signals.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void NoteSignal(int signal) { received = signal; }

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
