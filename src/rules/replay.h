#pragma once
// Plays a recorded move list with passes implied, as game records store them.
#include <string>

#include "rules/match.h"
#include "rules/notation.h"

namespace reversi {

struct PlayedMove {
  int ply = 0;  // 1 for the first move played
  bool isBlack = true;
  Position square;
  PositionList flips;  // in the board's order
  int black = 0;       // counts after the move
  int white = 0;
  bool opponentPasses = false;  // the opponent has no move and the mover goes on
  bool finished = false;        // neither side can move any more
};

class GameReplay {
 public:
  explicit GameReplay(const BoardSetup& start = {});

  // Plays the next move for the side to move; when that side has no move and
  // the other has, the pass is implied first. The error says why a move is
  // not playable.
  Parsed<PlayedMove> Play(Position square);

  const Match& State() const { return match_; }
  bool IsFinished() const;
  // Counts and result with a wiped-out side's empties given to the winner.
  FinalCounts Final() const;

 private:
  Match match_;
  int ply_ = 0;
};

}  // namespace reversi
