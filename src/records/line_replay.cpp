/*
 * Plays a line of moves from a given position, checking each against the rules and recording every
 * ply with the position it leads to. Play does all its checks on the current position first and
 * changes state only through Apply, so a refused move leaves the replay as it was. Passes are
 * plies of their own, whether written in the record or filled in here. Errors are returned as
 * text, with an empty string for success.
 */
#include "records/line_replay.h"

namespace reversi::records {
namespace {

const char* Side(bool isBlack) { return isBlack ? "black" : "white"; }

}  // namespace

// The start is stored as the first position, so positions_ stays one longer than moves_: entry n
// is the board after n plies.
LineReplay::LineReplay(const BoardSetup& start) : start_(start), current_(start) {
  positions_.push_back(start);
}

bool LineReplay::HasMove(bool isBlack) const {
  return current_.board.GetMobilityPositions(isBlack).has_value();
}

// Checks nothing; callers must have validated the move. A pass has no square, so it only hands the
// turn over.
void LineReplay::Apply(const ColouredMove& move) {
  if (move.move.square) {
    current_.board.PutStone(move.move.square->row, move.move.square->col, move.isBlack);
  }
  current_.isBlackToMove = !move.isBlack;
  moves_.push_back(move);
  positions_.push_back(current_);
}

std::string LineReplay::Play(const RecordMove& move, std::optional<bool> isBlack) {
  const std::string where =
      "ply " + std::to_string(moves_.size() + 1) + " (" + MoveName(move) + "): ";
  if (IsFinished()) return where + "the game is already over";
  const bool toMove = current_.isBlackToMove;
  // A record that names the mover says where passes are; a bare list implies
  // one whenever the side to move has nothing.
  const bool impliedPass = isBlack ? *isBlack != toMove : !move.IsPass() && !HasMove(toMove);
  // If black is to move but has no legal move, an uncoloured f5 is played for white after a black
  // pass. A named colour that differs from the side to move implies the same pass, which the next
  // test refuses if that side could move.
  const bool mover = impliedPass ? !toMove : toMove;
  if (impliedPass && HasMove(toMove)) {
    return where + std::string(Side(mover)) + " moved but " + Side(toMove) +
           " is to move and has a legal move";
  }
  if (move.IsPass()) {
    if (impliedPass || HasMove(mover)) {
      return where + Side(mover) + " passes but has a legal move";
    }
  } else {
    const Position p = *move.square;
    if (current_.board.GetStone(p.row, p.col) != Stone::NONE) {
      return where + "the square is occupied";
    }
    if (!current_.board.GetFlipPositions(p.row, p.col, mover)) {
      return where + "illegal for " + Side(mover) + ": it flips nothing";
    }
  }
  // Comes after every check, so an error cannot leave a lone pass behind. One call can thus add
  // two plies, and later ply numbers count both.
  if (impliedPass) Apply({toMove, {}});
  Apply({mover, move});
  return "";
}

// Stops at the first error; the moves before it remain played.
std::string LineReplay::PlayAll(const std::vector<RecordMove>& moves) {
  for (const RecordMove& m : moves) {
    if (std::string error = Play(m); !error.empty()) return error;
  }
  return "";
}

// Empty squares go to the winner: 40 black and 20 white leave 4 empty, so the margin is 40 + 4 -
// 20 = 24, or -24 with the colours swapped. Equal counts give 0 however many squares are empty.
int BlackMargin(const Reversi& board) {
  const int black = board.Count(Stone::BLACK);
  const int white = board.Count(Stone::WHITE);
  const int empty = 64 - black - white;
  if (black > white) return black + empty - white;
  if (white > black) return black - white - empty;
  return 0;
}

}  // namespace reversi::records
