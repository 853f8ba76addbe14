#pragma once
// The history of the tactics shown in the match, as a component of the game
// screen, for the tactics help window.
#include "platform/object.h"
#include "services/singleton.h"
#include "tactics/tactics_list.h"

namespace reversi::game {

class TacticsListComponent : public services::SingletonComponent<TacticsListComponent> {
 public:
  using TacticsInfo = tactics::TacticsList::TacticsInfo;
  void Add(tactics::Tactics tactics, tactics::Edge edge) { list.Add(tactics, edge); }
  tactics::TacticsList list;
};

}  // namespace reversi::game
