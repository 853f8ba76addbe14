#pragma once
// The choice of the one cut-in shown for a move: the candidate whose tactic
// has the highest priority, the earliest in the list among equals.
#include <cstdint>
#include <span>

#include "tactics/tactics_types.h"

namespace reversi::tactics {

class CutInPriority {
 public:
  // The priority of each tactic; a higher number wins. The initial values
  // are each tactic's own value, so the highest tactic wins.
  struct Priority {
    int ONE = 0;
    int DUMPLING = 1;
    int DIVIDE = 2;
    int WALL = 3;
    int BREAK = 4;
    int PULL = 5;
    int MIDDLE = 6;
    int PUT_A = 7;
    int PUT_B = 8;
    int PUT_C = 9;
    int FOLLOW = 10;
    int COUNTER = 11;
    int RASP = 12;
    int MARGIN = 13;
    int SPECIFY = 14;
    int EVEN = 15;
    int LAST = 16;
    int ATTACK_C = 17;
    int TWIN = 18;
    int ATTACK_WING = 19;
    int LINE = 20;
    int STONER = 21;
    int PUT_X = 22;
    int CORNER = 23;
    int REPEAT = 24;
    int EDGE = 25;
    int OPENING = 26;
  };

  // The candidate to show; the all-zero record for an empty list.
  CutInInfo SelectCutInByPriority(std::span<const CutInInfo> cutinInfo) const;
  // The priority named after `info.tactics`; -1 for a value outside 0-26.
  int GetPriority(const CutInInfo& info) const;

  Priority priority;
};

}  // namespace reversi::tactics
