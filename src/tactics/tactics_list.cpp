/*
 * Holds the shown tactics in a vector without duplicates and keeps the cursor in step with it:
 * adding puts the cursor on the newest entry, and the two moves report whether an end was reached.
 */
#include "tactics/tactics_list.h"

#include <algorithm>
#include <cassert>

namespace reversi::tactics {

void TacticsList::Add(Tactics tactics, Edge edge) {
  const TacticsInfo info{tactics, edge};
  // A repeated pair is erased before it is appended, so it changes place instead of appearing
  // twice: A, B, C plus A gives B, C, A.
  const auto same = std::find(listTactics.begin(), listTactics.end(), info);
  if (same != listTactics.end()) listTactics.erase(same);
  listTactics.push_back(info);
  index = Count() - 1;
}

bool TacticsList::nextIndex() {
  const int old = index++;
  // With three entries and old 1 the cursor becomes 2, the last, and 3 == 1 + 2.
  return Count() == old + 2;
}

bool TacticsList::previousIndex() {
  const int old = index--;
  return old == 1;
}

const TacticsList::TacticsInfo& TacticsList::GetCurrentTacticsInfo() const {
  assert(index >= 0 && index < Count());
  return listTactics.at(static_cast<std::size_t>(index));
}

const TacticsList::TacticsInfo& TacticsList::GetPreviousTacticsInfo() const {
  assert(previousEnable());
  return listTactics.at(static_cast<std::size_t>(index - 1));
}

const TacticsList::TacticsInfo& TacticsList::GetNextTacticsInfo() const {
  assert(nextEnable());
  return listTactics.at(static_cast<std::size_t>(index + 1));
}

std::optional<std::vector<TacticsList::TacticsInfo>> TacticsList::LastThree() const {
  if (listTactics.empty()) return std::nullopt;
  std::vector<TacticsInfo> newest;
  // The first bound ends lists shorter than three; with five entries i runs 4, 3, 2.
  for (int i = Count() - 1; i >= 0 && i >= Count() - 3; --i) {
    newest.push_back(listTactics[static_cast<std::size_t>(i)]);
  }
  return newest;
}

}  // namespace reversi::tactics
