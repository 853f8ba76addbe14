/*
 * Carries one move through legality test, detection on the old board, the board change, detection
 * on the new board and the choice of a cut-in, gathering the results in one record.
 */
#include "tactics/tactics_session.h"

namespace reversi::tactics {

TacticsSession::TacticsSession(Match& match)
    : match_(match), indexes_(match.reversi), checkCutIn_(match.reversi, indexes_) {}

std::optional<MoveTactics> TacticsSession::PlayMove(int row, int col, bool recordInHistory) {
  const OptionalPositions flips = match_.AcceptableFlips(row, col);
  if (!flips) return std::nullopt;
  MoveTactics move{{row, col}, match_.isBlackTurn, *flips, {}, std::nullopt, std::nullopt};

  checkCutIn_.CheckCutInBeforeUpdate(row, col, move.isBlack, move.flips, move.candidates,
                                     match_.GetTurnCount());
  match_.ApplyMove(row, col, move.flips);
  // SetIndex reads the board, so it has to follow ApplyMove and precede the steps that work on the
  // new position.
  indexes_.SetIndex();
  checkCutIn_.SetFixStone();
  // The mover's own disc count, taken after the flips.
  const int stoneCount = move.isBlack ? match_.countBlack : match_.countWhite;
  checkCutIn_.CheckCutInAfterUpdate(row, col, move.isBlack, move.flips, move.candidates, stoneCount,
                                    match_.GetTurnCount());

  if (!move.candidates.empty()) {
    move.chosen = cutInPriority_.SelectCutInByPriority(move.candidates);
    if (recordInHistory) tacticsList_.Add(move.chosen->tactics, move.chosen->edge);
  }
  move.fixStones = checkCutIn_.GetFixStonePositions();
  return move;
}

}  // namespace reversi::tactics
