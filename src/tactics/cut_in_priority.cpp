#include "tactics/cut_in_priority.h"

#include <limits>

namespace reversi {

CutInInfo CutInPriority::SelectCutInByPriority(std::span<const CutInInfo> cutinInfo) const {
  int best = std::numeric_limits<std::int32_t>::min();
  CutInInfo chosen;
  for (const CutInInfo& candidate : cutinInfo) {
    const int p = GetPriority(candidate);
    if (p > best) {
      chosen = candidate;
      best = p;
    }
  }
  return chosen;
}

int CutInPriority::GetPriority(const CutInInfo& info) const {
  const Priority& p = priority;
  switch (info.tactics) {
    case Tactics::ONE: return p.ONE;
    case Tactics::DUMPLING: return p.DUMPLING;
    case Tactics::DIVIDE: return p.DIVIDE;
    case Tactics::WALL: return p.WALL;
    case Tactics::BREAK: return p.BREAK;
    case Tactics::PULL: return p.PULL;
    case Tactics::MIDDLE: return p.MIDDLE;
    case Tactics::PUT_A: return p.PUT_A;
    case Tactics::PUT_B: return p.PUT_B;
    case Tactics::PUT_C: return p.PUT_C;
    case Tactics::FOLLOW: return p.FOLLOW;
    case Tactics::COUNTER: return p.COUNTER;
    case Tactics::RASP: return p.RASP;
    case Tactics::MARGIN: return p.MARGIN;
    case Tactics::SPECIFY: return p.SPECIFY;
    case Tactics::EVEN: return p.EVEN;
    case Tactics::LAST: return p.LAST;
    case Tactics::ATTACK_C: return p.ATTACK_C;
    case Tactics::TWIN: return p.TWIN;
    case Tactics::ATTACK_WING: return p.ATTACK_WING;
    case Tactics::LINE: return p.LINE;
    case Tactics::STONER: return p.STONER;
    case Tactics::PUT_X: return p.PUT_X;
    case Tactics::CORNER: return p.CORNER;
    case Tactics::REPEAT: return p.REPEAT;
    case Tactics::EDGE: return p.EDGE;
    case Tactics::OPENING: return p.OPENING;
    default: return -1;
  }
}

}  // namespace reversi
