#include "game/cut_in_priority_component.h"

namespace reversi::game {

tactics::CutInPriority::Priority CutInPriorityComponent::GameLayout() {
  tactics::CutInPriority::Priority p;
  // PUT_X steps down to 21 so that the three rank just above it and still
  // below CORNER (23); among themselves the earliest candidate wins.
  p.ATTACK_WING = 22;
  p.LINE = 22;
  p.STONER = 22;
  p.PUT_X = 21;
  return p;
}

}  // namespace reversi::game
