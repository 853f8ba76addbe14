#pragma once
// The history of the tactics shown in the match, as a component of the game
// screen, for the tactics help window.
#include "services/singleton.h"
#include "platform/object.h"
#include "tactics/tactics_list.h"

namespace reversi::game {

class TacticsListComponent : public services::SingletonComponent<TacticsListComponent> {
 public:
  using TacticsInfo = reversi::TacticsList::TacticsInfo;
  void Add(Tactics tactics, Edge edge) { list.Add(tactics, edge); }
  reversi::TacticsList list;
};

}  // namespace reversi::game
