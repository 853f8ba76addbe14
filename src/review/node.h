#pragma once
// A position as the review searches it: the discs of the side to move and of
// its opponent, with a forced pass already made, so that the side to move
// has a move unless the game is over.
#include <array>
#include <optional>

#include "rules/bitboard.h"
#include "rules/reversi.h"
#include "rules/stone.h"

namespace reversi::review {

using bitboard::Bits;

struct Node {
  Bits own = 0;
  Bits opp = 0;
  bool blackToMove = true;

  friend bool operator==(const Node&, const Node&) = default;
};

// The node of a game board with `blackToMove` to move, the pass made when
// that side has no move and the other has.
Node NodeOf(const Reversi& board, bool blackToMove);
// The node after the side to move plays `square`; none when it is not legal.
std::optional<Node> After(const Node& node, int square);
bool IsOver(const Node& node);
int Empties(const Node& node);
// The value of a finished game for the side to move: the disc difference,
// or 64 for the side left alone on the board (the exact search's scoring).
int FinalValue(const Node& node);
// The squares as the computer player's search board takes them.
std::array<Stone, 64> SquaresOf(const Node& node);

}  // namespace reversi::review
