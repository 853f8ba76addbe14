/*
 * Chooses one cut-in from a list by comparing the priorities of the candidates' tactics. A
 * tactic's number indexes a table of member pointers, and the pointer reads the matching field of
 * the public `priority` member, so changing a field changes the choice. The table must therefore
 * stay in the order of the Tactics values.
 */
#include "tactics/cut_in_priority.h"

#include <array>
#include <limits>

namespace reversi::tactics {
namespace {

using Priority = CutInPriority::Priority;

// The field of each tactic, in Tactics order.
constexpr std::array<int Priority::*, static_cast<std::size_t>(Tactics::COUNT)> FIELDS = {
    &Priority::ONE,    &Priority::DUMPLING, &Priority::DIVIDE,  &Priority::WALL,
    &Priority::BREAK,  &Priority::PULL,     &Priority::MIDDLE,  &Priority::PUT_A,
    &Priority::PUT_B,  &Priority::PUT_C,    &Priority::FOLLOW,  &Priority::COUNTER,
    &Priority::RASP,   &Priority::MARGIN,   &Priority::SPECIFY, &Priority::EVEN,
    &Priority::LAST,   &Priority::ATTACK_C, &Priority::TWIN,    &Priority::ATTACK_WING,
    &Priority::LINE,   &Priority::STONER,   &Priority::PUT_X,   &Priority::CORNER,
    &Priority::REPEAT, &Priority::EDGE,     &Priority::OPENING};

}  // namespace

CutInInfo CutInPriority::SelectCutInByPriority(std::span<const CutInInfo> cutinInfo) const {
  // Starting from the smallest 32-bit value lets a candidate with an out-of-range tactic, rated
  // -1, still be chosen when it stands alone.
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
  const auto t = static_cast<std::int32_t>(info.tactics);
  if (t < 0 || static_cast<std::size_t>(t) >= FIELDS.size()) return -1;
  return priority.*FIELDS[static_cast<std::size_t>(t)];
}

}  // namespace reversi::tactics
