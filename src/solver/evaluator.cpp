#include "solver/evaluator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace reversi::solver {
namespace {

using bitboard::Bits;

// The base-3 digits of one colour's discs on a line, from a byte whose bit k
// is the line's k-th square: FIRST[n] for n squares, the first most
// significant (the game board's line order), LAST for 8 squares, the last
// most significant (the line read backwards).
struct Digits {
  std::array<std::array<std::uint16_t, 256>, 9> first{};
  std::array<std::uint16_t, 256> last{};
};

constexpr Digits MakeDigits() {
  Digits d;
  for (int b = 0; b < 256; ++b) {
    for (int n = 1; n <= 8; ++n) {
      int value = 0;
      for (int k = 0; k < n; ++k) value = value * 3 + ((b >> k) & 1);
      d.first[n][b] = static_cast<std::uint16_t>(value);
    }
    int value = 0;
    for (int k = 7; k >= 0; --k) value = value * 3 + ((b >> k) & 1);
    d.last[b] = static_cast<std::uint16_t>(value);
  }
  return d;
}

constexpr Digits DIGITS = MakeDigits();

// A diagonal of the game board: its squares, the column of its first square
// and its length. Up-diagonal i holds row + col = i + 2, down-diagonal i
// col - row = i - 5; both are read by rising column.
struct Diagonal {
  Bits mask;
  int firstColumn, length;
};

constexpr std::array<Diagonal, 11> MakeDiagonals(bool up) {
  std::array<Diagonal, 11> diagonals{};
  for (int i = 0; i < 11; ++i) {
    Diagonal d{0, -1, 0};
    for (int col = 0; col < 8; ++col) {
      const int row = up ? i + 2 - col : col - (i - 5);
      if (row < 0 || row >= 8) continue;
      d.mask |= Bits{1} << (row * 8 + col);
      if (d.firstColumn < 0) d.firstColumn = col;
      ++d.length;
    }
    diagonals[i] = d;
  }
  return diagonals;
}

constexpr std::array<Diagonal, 11> UP_DIAGONALS = MakeDiagonals(true);
constexpr std::array<Diagonal, 11> DOWN_DIAGONALS = MakeDiagonals(false);

unsigned RowByte(Bits b, int row) { return (b >> (8 * row)) & 0xff; }
// Row r of the column at bit r.
unsigned ColumnByte(Bits b, int col) {
  return (((b >> col) & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56;
}
// The diagonal's squares gathered by column, its first square at bit 0: at
// most one square per column, so the product has no carries.
unsigned DiagonalByte(Bits b, const Diagonal& d) {
  return (((b & d.mask) * 0x0101010101010101ULL) >> 56) >> d.firstColumn;
}

// Own discs are the digit 1 (black), the opponent's 2 (white).
struct SidedBoard {
  Bits own, opp;

  int Row(int row) const { return First(8, RowByte(own, row), RowByte(opp, row)); }
  int RowBackwards(int row) const { return Last(RowByte(own, row), RowByte(opp, row)); }
  int Column(int col) const { return First(8, ColumnByte(own, col), ColumnByte(opp, col)); }
  int ColumnBackwards(int col) const { return Last(ColumnByte(own, col), ColumnByte(opp, col)); }
  int Up(int i) const {
    const Diagonal& d = UP_DIAGONALS[i];
    return First(d.length, DiagonalByte(own, d), DiagonalByte(opp, d));
  }
  int Down(int i) const {
    const Diagonal& d = DOWN_DIAGONALS[i];
    return First(d.length, DiagonalByte(own, d), DiagonalByte(opp, d));
  }
  int Square(int row, int col) const {
    const int sq = row * 8 + col;
    return static_cast<int>((own >> sq) & 1) + 2 * static_cast<int>((opp >> sq) & 1);
  }

  static int First(int n, unsigned o, unsigned p) {
    return DIGITS.first[n][o] + 2 * DIGITS.first[n][p];
  }
  static int Last(unsigned o, unsigned p) { return DIGITS.last[o] + 2 * DIGITS.last[p]; }
};

int Corner(int first, int second) { return 243 * (first / 27) + second / 27; }
int Triangle(int corner, int second, int third, int diag3, int diag4) {
  return 19683 * corner + 6561 * second + 2187 * third + 81 * diag3 + diag4;
}

// The game's fix-disc count of one colour: the unbroken runs of its discs
// from both ends of each edge (a full edge once), corners counted once.
int FixCount(Bits b) {
  auto edge = [](unsigned line) {
    const auto l = static_cast<std::uint8_t>(line);
    return l == 0xff ? 8 : std::countr_one(l) + std::countl_one(l);
  };
  return edge(RowByte(b, 0)) + edge(RowByte(b, 7)) + edge(ColumnByte(b, 0)) +
         edge(ColumnByte(b, 7)) - std::popcount(b & 0x8100000000000081ULL);
}

}  // namespace

Evaluator::Evaluator(const ai::WeightSource& weights) : weights_(weights, board_) {}

// The terms and their order are those of EvaluateFunction, so the sum is the
// same float.
float Evaluator::Evaluate(Bits own, Bits opp) const {
  // A position of fewer discs than the start's (set up by hand) takes the first stage.
  const int stage = ai::EvaluateFunction::Stage(std::max(std::popcount(own | opp) - 4, 0));
  auto t = [&](int slot) { return weights_.Table(stage, slot); };
  const SidedBoard p{own, opp};
  const int h0 = p.Row(0), h1 = p.Row(1), h6 = p.Row(6), h7 = p.Row(7);
  const int v0 = p.Column(0), v1 = p.Column(1), v6 = p.Column(6), v7 = p.Column(7);
  float sum = 0.0f;
  sum += t(0)[h1];
  sum += t(1)[p.Row(2)];
  sum += t(2)[p.Row(3)];
  sum += t(3)[p.Row(4)];
  sum += t(4)[p.Row(5)];
  sum += t(5)[h6];
  sum += t(6)[v1];
  sum += t(7)[p.Column(2)];
  sum += t(8)[p.Column(3)];
  sum += t(9)[p.Column(4)];
  sum += t(10)[p.Column(5)];
  sum += t(11)[v6];
  for (int i = 2; i <= 8; ++i) sum += t(10 + i)[p.Up(i)];
  for (int i = 2; i <= 8; ++i) sum += t(17 + i)[p.Down(i)];
  sum += t(26)[9 * h0 + 3 * p.Square(1, 1) + p.Square(1, 6)];
  sum += t(27)[9 * h7 + 3 * p.Square(6, 1) + p.Square(6, 6)];
  sum += t(28)[9 * v0 + 3 * p.Square(1, 1) + p.Square(6, 1)];
  sum += t(29)[9 * v7 + 3 * p.Square(1, 6) + p.Square(6, 6)];
  sum += t(30)[Corner(h0, h1)];
  sum += t(31)[Corner(v0, v1)];
  sum += t(32)[Corner(p.RowBackwards(7), p.RowBackwards(6))];
  sum += t(33)[Corner(p.ColumnBackwards(7), p.ColumnBackwards(6))];
  sum += t(34)[Corner(h7, h6)];
  sum += t(35)[Corner(p.ColumnBackwards(0), p.ColumnBackwards(1))];
  sum += t(36)[Corner(p.RowBackwards(0), p.RowBackwards(1))];
  sum += t(37)[Corner(v7, v6)];
  sum += t(38)[Triangle(p.Square(0, 0), p.Square(1, 0), p.Square(0, 1), p.Up(0), p.Up(1))];
  sum += t(39)[Triangle(p.Square(7, 7), p.Square(7, 6), p.Square(6, 7), p.Up(10), p.Up(9))];
  sum += t(40)[Triangle(p.Square(7, 0), p.Square(6, 0), p.Square(7, 1), p.Down(0), p.Down(1))];
  sum += t(41)[Triangle(p.Square(0, 7), p.Square(0, 6), p.Square(1, 7), p.Down(10), p.Down(9))];
  const float mobility = t(42)[std::popcount(bitboard::Mobility(own, opp))];
  return sum + mobility + t(43)[FixCount(own)];
}

}  // namespace reversi::solver
