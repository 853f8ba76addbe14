/*
 * Creates the worker when the component awakes and sends its log lines to the platform log as
 * warnings.
 */
#include "game/thread_manager_component.h"

#include "platform/log.h"

namespace reversi::game {

void ThreadManagerComponent::Awake() {
  worker_ = std::make_unique<ai::ThreadManager>(
      [](const std::string& line) { platform::Log::Warning("ThreadManager: " + line); });
}

}  // namespace reversi::game
