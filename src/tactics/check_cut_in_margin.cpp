// MARGIN: whether the move would have stayed the mover's, with the same
// flips, whatever else the mover had played and whatever the opponent had
// replied. The question is asked of many boards per move, so it runs on the
// board's bit masks: a flip list from one square is determined by the set of
// its squares (each lies in one direction at one distance), so comparing
// masks answers the same as comparing the lists in order.
#include "tactics/board_bits.h"
#include "tactics/check_cut_in.h"

namespace reversi::tactics {
namespace {

using namespace board_bits;

Bits FlipsOf(const Reversi& board, int square, bool isBlack) {
  return bitboard::Flips(board.Own(isBlack), board.Opponent(isBlack), square);
}

Bits MovesOf(const Reversi& board, bool isBlack) {
  return bitboard::Mobility(board.Own(isBlack), board.Opponent(isBlack));
}

Reversi Played(const Reversi& board, int square, bool isBlack) {
  Reversi after = board;
  after.PutStone(square / 8, square % 8, isBlack);
  return after;
}

// IsFreeMove on masks: `flips` is the mask of the move's flip list.
bool FreeMove(int square, bool isBlack, Bits flips, const Reversi& board) {
  const Bits replies = MovesOf(board, !isBlack);
  if (replies) {
    if (replies & Bit(square)) return false;
    for (Bits q = replies; q; q &= q - 1) {
      const Reversi after = Played(board, LowestSquare(q), !isBlack);
      if (FlipsOf(after, square, isBlack) != flips) return false;
    }
    return true;
  }
  const Bits moves = MovesOf(board, isBlack);
  if (moves == 0) return true;
  if (Count(moves) == 1) return false;
  for (Bits p = moves & ~Bit(square); p; p &= p - 1) {
    if (!FreeMove(square, isBlack, flips, Played(board, LowestSquare(p), isBlack))) return false;
  }
  return true;
}

}  // namespace

bool CheckCutIn::IsMargin(int row, int col, bool isBlackTurn,
                          const PositionList& flipPositions) const {
  const int square = row * 8 + col;
  const Bits moves = MovesOf(reversi, isBlackTurn);
  if (Count(moves) == 1) return false;
  const Bits flips = MaskOf(flipPositions);
  for (Bits p = moves & ~Bit(square); p; p &= p - 1) {
    if (!FreeMove(square, isBlackTurn, flips, Played(reversi, LowestSquare(p), isBlackTurn))) {
      return false;
    }
  }
  return true;
}

bool CheckCutIn::IsFreeMove(int row, int col, bool isBlackTurn, const PositionList& flipPositions,
                            const Reversi& buffReversi) const {
  return FreeMove(row * 8 + col, isBlackTurn, MaskOf(flipPositions), buffReversi);
}

}  // namespace reversi::tactics
