// Building and playing review nodes on bitboards.
#include "review/node.h"

namespace reversi::review {

namespace {

// Swaps sides just when the mover is stuck and the other side is not. If neither can move, the
// node stays as it is, which is what IsOver recognises.
Node Normalised(Node node) {
  if (!bitboard::Mobility(node.own, node.opp) && bitboard::Mobility(node.opp, node.own)) {
    return {node.opp, node.own, !node.blackToMove};
  }
  return node;
}

}  // namespace

Node NodeOf(const Reversi& board, bool blackToMove) {
  return Normalised({board.Own(blackToMove), board.Opponent(blackToMove), blackToMove});
}

std::optional<Node> After(const Node& node, int square) {
  // The range is tested first, so Bit is not asked for a square off the board.
  if (square < 0 || square >= 64 ||
      !(bitboard::Mobility(node.own, node.opp) & bitboard::Bit(square))) {
    return std::nullopt;
  }
  const Bits flips = bitboard::Flips(node.own, node.opp, square);
  const Bits own = node.own | flips | bitboard::Bit(square);
  // The sides trade places: the opponent, less its flipped discs, becomes the mover. Normalised
  // may trade them back when that side has to pass.
  return Normalised({node.opp & ~flips, own, !node.blackToMove});
}

bool IsOver(const Node& node) {
  return !bitboard::Mobility(node.own, node.opp) && !bitboard::Mobility(node.opp, node.own);
}

int Empties(const Node& node) { return 64 - bitboard::Count(node.own | node.opp); }

int FinalValue(const Node& node) {
  // A wipe-out counts the empty squares too: 40 discs against none is 64, not 40.
  if (node.opp == 0) return 64;
  if (node.own == 0) return -64;
  return bitboard::Count(node.own) - bitboard::Count(node.opp);
}

std::array<Stone, 64> SquaresOf(const Node& node) {
  std::array<Stone, 64> squares{};
  const Stone own = OwnStone(node.blackToMove), opp = OwnStone(!node.blackToMove);
  for (int sq = 0; sq < 64; ++sq) {
    if (node.own & bitboard::Bit(sq)) squares[sq] = own;
    if (node.opp & bitboard::Bit(sq)) squares[sq] = opp;
  }
  return squares;
}

}  // namespace reversi::review
