/*
 * Turns resource names into file paths, looking the root up afresh on each call, so
 * SetResourceRoot affects only paths built after it.
 */
#include "ai/resource.h"

#include <cstdlib>
#include <mutex>

#ifndef REVERSI_DEFAULT_ASSETS_DIR
#define REVERSI_DEFAULT_ASSETS_DIR "assets"
#endif

namespace reversi::ai {
namespace {

std::mutex& RootLock() {
  static std::mutex lock;
  return lock;
}
std::string& RootOverride() {
  static std::string root;
  return root;
}

}  // namespace

void SetResourceRoot(const std::string& root) {
  std::lock_guard<std::mutex> guard(RootLock());
  RootOverride() = root;
}

std::string ResourceRoot() {
  {
    // The returned copy is made while the lock is held, so a concurrent SetResourceRoot cannot
    // change the string midway.
    std::lock_guard<std::mutex> guard(RootLock());
    if (!RootOverride().empty()) return RootOverride();
  }
  // A variable set to nothing counts as unset.
  if (const char* env = std::getenv("REVERSI_ASSETS_DIR"); env && *env) return env;
  return REVERSI_DEFAULT_ASSETS_DIR;
}

std::string ResourcePath(const std::string& name) { return ResourceRoot() + "/" + name; }

}  // namespace reversi::ai
