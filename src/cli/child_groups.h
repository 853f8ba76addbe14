#pragma once
// Child programs (GTP engines) run in process groups of their own, and a
// stop signal to reversi-cli (SIGTERM, SIGINT, SIGHUP) ends those groups
// before the command itself: a child blocked in a search, or one that does
// not read its closed pipe, would otherwise run on after its parent.
#include <sys/types.h>

namespace reversi::cli {

// Call in the child after fork(), before exec: its own group.
void JoinOwnGroup();

// Notes the group of `pid` (a child that called JoinOwnGroup) until
// RemoveChildGroup; the first call installs the stop handler.
void AddChildGroup(pid_t pid);
void RemoveChildGroup(pid_t pid);

}  // namespace reversi::cli
