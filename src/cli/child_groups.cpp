#include "cli/child_groups.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <mutex>

namespace reversi::cli {
namespace {

// A fixed table of atomics: the signal handler may read it at any moment.
std::array<std::atomic<pid_t>, 512> groups{};

void EndGroupsAndStop(int signal) {
  for (auto& group : groups) {
    const pid_t pid = group.load();
    if (pid > 0) kill(-pid, SIGTERM);
  }
  // Then the signal's usual end, with its usual exit status.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(signal, &plain, nullptr);
  raise(signal);
}

void InstallHandler() {
  struct sigaction action {};
  action.sa_handler = EndGroupsAndStop;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

void JoinOwnGroup() { setpgid(0, 0); }

void AddChildGroup(pid_t pid) {
  static std::once_flag installed;
  std::call_once(installed, InstallHandler);
  setpgid(pid, pid);  // also here, so the group exists whichever side runs first
  for (auto& group : groups) {
    pid_t empty = 0;
    if (group.compare_exchange_strong(empty, pid)) return;
  }
}

void RemoveChildGroup(pid_t pid) {
  for (auto& group : groups) {
    pid_t expected = pid;
    if (group.compare_exchange_strong(expected, 0)) return;
  }
}

}  // namespace reversi::cli
