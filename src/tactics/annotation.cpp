/*
 * Plays each move first on the replay, which can refuse it before anything else changes, then on
 * the match whose session recognises the tactics.
 */
#include "tactics/annotation.h"

#include <cassert>

namespace reversi::tactics {

Annotator::Annotator(const BoardSetup& start)
    : replay_(start), match_(MatchMode{}, start.board, start.isBlackToMove), session_(match_) {}

Parsed<AnnotatedMove> Annotator::Play(Position square) {
  auto played = replay_.Play(square);
  if (!played) return {std::nullopt, played.error};
  // The replay accepted the move, so a side without moves here has passed.
  if (!match_.reversi.GetMobilityPositions(match_.isBlackTurn)) match_.isBlackTurn ^= true;
  auto tactics = session_.PlayMove(square.row, square.col);
  assert(tactics && tactics->isBlack == played.value->isBlack);
  match_.DecideNextTurn();
  return {AnnotatedMove{*played.value, std::move(*tactics)}, ""};
}

}  // namespace reversi::tactics
