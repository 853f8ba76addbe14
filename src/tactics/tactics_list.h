#pragma once
// The history of the tactics shown in a match, for the help window: each
// (tactic, edge shape) pair at most once, ordered by its latest occurrence,
// with a cursor. Callers test nextEnable, previousEnable or isNullIndex
// before moving the cursor or reading an entry beside it.
#include <optional>
#include <vector>

#include "tactics/tactics_types.h"

namespace reversi::tactics {

class TacticsList {
 public:
  struct TacticsInfo {
    Tactics tactics = Tactics::ONE;
    Edge edge = Edge::NONE;  // the shape for EDGE, else NONE

    bool isEqual(const TacticsInfo& info) const { return *this == info; }
    friend bool operator==(const TacticsInfo&, const TacticsInfo&) = default;
  };

  bool isNullIndex() const { return index < 0; }
  bool nextEnable() const { return index < Count() - 1; }
  bool previousEnable() const { return index > 0; }

  // Records a shown tactic as the newest entry and moves the cursor to it.
  void Add(Tactics tactics, Edge edge);
  // Moves the cursor on; true if it now stands on the last entry.
  bool nextIndex();
  // Moves the cursor back; true if it now stands on the first entry.
  bool previousIndex();

  const TacticsInfo& GetCurrentTacticsInfo() const;
  const TacticsInfo& GetPreviousTacticsInfo() const;
  const TacticsInfo& GetNextTacticsInfo() const;
  // The newest entries, at most three, newest first; none if the list is empty.
  std::optional<std::vector<TacticsInfo>> LastThree() const;

  std::vector<TacticsInfo> listTactics;  // oldest first
  int index = -1;                        // the cursor; -1 while empty

 private:
  int Count() const { return static_cast<int>(listTactics.size()); }
};

}  // namespace reversi::tactics
