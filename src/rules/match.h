#pragma once
#include <cstdint>

#include "rules/reversi.h"

namespace reversi {

// Who is to move.
enum class Turn : std::int32_t { Player = 0, Player2 = 1, CPU = 2 };

// What a match is: against the computer or between two people, and against
// the computer whether the person moves first (and plays black).
struct MatchMode {
  bool isAIMode = false;
  bool isPrevious = true;
};

// What follows an accepted move.
enum class MoveOutcome { IGNORED, NEXT_TURN, PASS, FINISHED };

enum class Outcome { WIN, LOSE, DRAW };

// Final counts seen from the person (from black between two people), with a
// wiped-out side's empty squares credited to the winner.
struct FinalCounts {
  int mine = 0;
  int other = 0;
  Outcome outcome = Outcome::DRAW;
  bool mineIsBlack = true;
};

// The turn rules of a match: whose move it is, taking a move on the board,
// next turn, pass and end. The match controller calls the steps one by one
// to put its own work between them; OnBoardTouch runs them all.
class Match {
 public:
  explicit Match(MatchMode mode = {});
  // A match continued from a given position (records, tests, the command line).
  Match(MatchMode mode, const Reversi& board, bool isBlackTurn);

  // Takes a move of the colour to move; IGNORED when the square is occupied
  // or the move flips nothing.
  MoveOutcome OnBoardTouch(int row, int col);

  // Step 1-2: the flips of a move of the colour to move, or none when the
  // square is occupied or nothing flips.
  OptionalPositions AcceptableFlips(int row, int col) const;
  // Step 3-4: counters and board; `flips` comes from AcceptableFlips.
  void ApplyMove(int row, int col, const PositionList& flips);
  // Next turn, pass or end after a move.
  MoveOutcome DecideNextTurn();

  void ChangeTurn();
  int GetTurnCount() const { return countBlack + countWhite - 4; }
  FinalCounts GetFinalCounts() const;
  const MatchMode& Mode() const { return mode_; }

  Reversi reversi;
  bool isBlackTurn = true;
  bool isFinished = false;
  int countBlack = 2;
  int countWhite = 2;
  Turn turn = Turn::Player;
  // The person had help (a take-back, a hint): the match is recorded but
  // earns no points.
  bool assisted = false;

 private:
  MatchMode mode_;
};

// The counts and outcome of a finished game from one side's counts.
FinalCounts FinalCountsFor(int mine, int other, bool mineIsBlack);

}  // namespace reversi
