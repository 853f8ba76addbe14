#pragma once
// The pause dialog over the game: back to the match, a new match, or the
// title screen. The match holds while it is open.
#include <vector>

#include "platform/object.h"
#include "services/singleton.h"

namespace reversi::game {

class StopManager : public services::SingletonComponent<StopManager> {
 public:
  std::vector<platform::Handle<platform::GameObject>> jpObjects;
  std::vector<platform::Handle<platform::GameObject>> enObjects;
  void Update() override;
};

}  // namespace reversi::game
