#pragma once
// The cut-in selection as a component of the match controller's object,
// carrying the priorities of the game screen's layout.
#include <span>

#include "game/tactics_list_component.h"
#include "platform/object.h"
#include "tactics/cut_in_priority.h"

namespace reversi::game {

class CutInPriorityComponent : public platform::Component {
 public:
  // The game screen's priorities: every move that shows STONER or
  // ATTACK_WING is an X-square move beside an empty corner and so also a
  // PUT_X, and LINE loses to PUT_X when the line runs through the X-square
  // just played; with each tactic's own value they could never be shown
  // (0.69 % and 0.68 % of the 546,405 moves of the 2004 games had STONER or
  // ATTACK_WING as a candidate, none chosen). Ranked just above PUT_X, the
  // more telling tactic is announced.
  static tactics::CutInPriority::Priority GameLayout();

  tactics::CutInPriority selection;

  tactics::CutInInfo SelectCutInByPriority(std::span<const tactics::CutInInfo> cutinInfo) const {
    return selection.SelectCutInByPriority(cutinInfo);
  }
  int GetPriority(const tactics::CutInInfo& info) const { return selection.GetPriority(info); }
};

}  // namespace reversi::game
