#pragma once
// The tactics recognition around the moves of one match, wired as the match
// controller runs it: detection before the move, the move applied to the
// board, the line indices recomputed, the stable discs extended, detection
// after the move, one cut-in chosen by priority and recorded in the history.
// The game screen and the command line share it.
#include <optional>
#include <vector>

#include "rules/match.h"
#include "tactics/check_cut_in.h"
#include "tactics/cut_in_priority.h"
#include "tactics/reversi_index.h"
#include "tactics/tactics_list.h"

namespace reversi::tactics {

// What the recognition made of one move.
struct MoveTactics {
  Position square;
  bool isBlack = true;
  PositionList flips;
  // The before-move candidates in their order, then the after-move ones.
  std::vector<CutInInfo> candidates;
  std::optional<CutInInfo> chosen;  // none when nothing was recognised
  OptionalPositions fixStones;      // every stable disc after the move, or none
};

class TacticsSession {
 public:
  // Follows `match` (not owned; it must outlive the session and stay in
  // place). The detector starts fresh on the match's present board.
  explicit TacticsSession(Match& match);
  TacticsSession(const TacticsSession&) = delete;
  TacticsSession& operator=(const TacticsSession&) = delete;

  // Plays a move of the colour to move and recognises its tactics; none,
  // and nothing changed, when the square is occupied or flips nothing. The
  // turn is not passed on: the caller decides it (Match::DecideNextTurn).
  // The chosen tactic enters the history at once when `recordInHistory`;
  // otherwise the caller adds it when its cut-in is shown.
  std::optional<MoveTactics> PlayMove(int row, int col, bool recordInHistory = true);

  const ReversiIndex& indexes() const { return indexes_; }
  const CheckCutIn& checkCutIn() const { return checkCutIn_; }
  CutInPriority& cutInPriority() { return cutInPriority_; }
  TacticsList& tacticsList() { return tacticsList_; }
  const TacticsList& tacticsList() const { return tacticsList_; }

 private:
  Match& match_;
  ReversiIndex indexes_;
  CheckCutIn checkCutIn_;
  CutInPriority cutInPriority_;
  TacticsList tacticsList_;
};

}  // namespace reversi::tactics
