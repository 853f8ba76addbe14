#include "ai/board.h"

#include <algorithm>
#include <bit>

namespace reversi::ai {
namespace {

constexpr int Pow3(int n) {
  int r = 1;
  for (int i = 0; i < n; ++i) r *= 3;
  return r;
}

// Digit q (0 = most significant) of an 8-cell line index.
constexpr int DigitOf(int p, int q) { return (p / Pow3(7 - q)) % 3; }

}  // namespace

namespace {

// Runs of n squares with a stride of 1, 7, 8 or 9 starting at bit 0.
constexpr std::array<std::uint64_t, 8> Runs(int stride) {
  std::array<std::uint64_t, 8> r{};
  for (int n = 1; n < 8; ++n) r[n] = r[n - 1] | std::uint64_t{1} << (stride * (n - 1));
  return r;
}
constexpr std::array<std::uint64_t, 8> RUN1 = Runs(1);
constexpr std::array<std::uint64_t, 8> RUN7 = Runs(7);
constexpr std::array<std::uint64_t, 8> RUN8 = Runs(8);
constexpr std::array<std::uint64_t, 8> RUN9 = Runs(9);

// Discs flipped by a move-table entry 8 * F0 + F7.
constexpr std::array<std::int8_t, 64> FLIPS_OF_ENTRY = [] {
  std::array<std::int8_t, 64> t{};
  for (int e = 0; e < 64; ++e) t[e] = static_cast<std::int8_t>(e / 8 + e % 8);
  return t;
}();

// The squares flipped by a move at `sq` with the four move-table entries:
// toward column 0 / 7 along the row, toward row 0 / 7 along the column,
// toward column 0 / 7 along the up- and the down-diagonal. A run of length 0
// is an empty mask, whatever its shift.
inline std::uint64_t FlipMask(int sq, int eh, int ev, int eu, int ed) {
  const int left = eh >> 3, right = eh & 7, up = ev >> 3, down = ev & 7;
  const int downLeft = eu >> 3, upRight = eu & 7, upLeft = ed >> 3, downRight = ed & 7;
  return RUN1[left] << ((sq - left) & 63) | RUN1[right] << ((sq + 1) & 63) |
         RUN8[up] << ((sq - 8 * up) & 63) | RUN8[down] << ((sq + 8) & 63) |
         RUN7[downLeft] << ((sq + 7) & 63) | RUN7[upRight] << ((sq - 7 * upRight) & 63) |
         RUN9[upLeft] << ((sq - 9 * upLeft) & 63) | RUN9[downRight] << ((sq + 9) & 63);
}

}  // namespace

// Lines, digit weights and widening factors of every square. Up-diagonal
// t = row + col - 2 and down-diagonal t = col - row + 5 list their cells by
// increasing column, so the digit of (row, col) weighs 3^row (up, row + col
// <= 7), 3^(7 - row) (down, col <= row) or 3^(7 - col) (both, otherwise); a
// diagonal with t <= 5 starts in column 0 and is widened by 3^(5 - t).
const std::array<Board::SquareInfo, 64> Board::SQUARES = [] {
  std::array<SquareInfo, 64> info{};
  for (int sq = 0; sq < 64; ++sq) {
    const int r = sq / 8, c = sq % 8;
    SquareInfo& s = info[sq];
    s.row = static_cast<std::int8_t>(r);
    s.col = static_cast<std::int8_t>(c);
    s.rowWeight = Pow3(7 - c);
    s.colWeight = Pow3(7 - r);
    const int u = r + c - DIAG_BEGIN;
    if (u >= 0 && u <= 10) {
      s.up = static_cast<std::int8_t>(u);
      s.upWeight = (r + c <= 7) ? Pow3(r) : Pow3(7 - c);
      s.upWiden = u <= 5 ? Pow3(5 - u) : 1;
    } else {
      s.up = NO_DIAG;
      s.upWeight = 0;
      s.upWiden = 0;
    }
    const int d = c - r + 5;
    if (d >= 0 && d <= 10) {
      s.down = static_cast<std::int8_t>(d);
      s.downWeight = (c <= r) ? Pow3(7 - r) : Pow3(7 - c);
      s.downWiden = d <= 5 ? Pow3(5 - d) : 1;
    } else {
      s.down = NO_DIAG;
      s.downWeight = 0;
      s.downWiden = 0;
    }
  }
  return info;
}();

Board::Board() {
  for (int i = 0; i < UPPER_POWER3; ++i) threePowers[i] = Pow3(i);
  InitReversi();
  auto t = std::make_shared<Tables>();
  InitMobilityTable(*t);
  InitSymmetryTable(*t);
  InitInverseTable(*t);
  InitFixBlackTable(*t);
  tables_ = std::move(t);
}

// ---------------------------------------------------------------------------
// Tables

void Board::InitMobilityTable(Tables& t) const {
  for (int k = 0; k < 2; ++k) {
    const int s = k + 1;
    for (int p = 0; p < LINE_PATTERNS; ++p) {
      int d[8];
      for (int q = 0; q < 8; ++q) d[q] = DigitOf(p, q);
      for (int q = 0; q < 8; ++q) {
        if (d[q] != 0) {
          t.mobility[k][p][q] = 0;
          continue;
        }
        int i = q - 1, n0 = 0;
        while (i >= 0 && d[i] != 0 && d[i] != s) {
          ++n0;
          --i;
        }
        const int f0 = (i >= 0 && d[i] == s) ? n0 : 0;
        int j = q + 1, n7 = 0;
        while (j <= 7 && d[j] != 0 && d[j] != s) {
          ++n7;
          ++j;
        }
        const int f7 = (j <= 7 && d[j] == s) ? n7 : 0;
        t.mobility[k][p][q] = static_cast<std::uint8_t>(8 * f0 + f7);
      }
      int mask = 0;
      for (int q = 0; q < 8; ++q) mask |= (t.mobility[k][p][q] > 0) << q;
      t.legal[k][p] = static_cast<std::uint8_t>(mask);
    }
  }
}

void Board::InitSymmetryTable(Tables& t) const {
  for (int p = 0; p < LINE_PATTERNS; ++p) {
    int r = 0;
    for (int q = 0; q < 8; ++q) r += DigitOf(p, q) * threePowers[q];  // digit q -> position 7 - q
    t.symmetry[p] = static_cast<std::uint16_t>(r);
  }
}

void Board::InitInverseTable(Tables& t) const {
  for (int p = 0; p < LINE_PATTERNS; ++p) {
    int r = 0;
    for (int q = 0; q < 8; ++q) {
      const int d = DigitOf(p, q);
      r += (d == 0 ? 0 : 3 - d) * threePowers[7 - q];
    }
    t.inverse[p] = static_cast<std::uint16_t>(r);
  }
}

void Board::InitFixBlackTable(Tables& t) const {
  for (int p = 0; p < LINE_PATTERNS; ++p) {
    int n = 0, a = p;
    while (n < 8) {
      if (a % 3 != 1) break;
      ++n;
      a /= 3;
    }
    if (n == 8 || n == 7) {
      t.fixBlack[p] = static_cast<std::uint8_t>(n);
      continue;
    }
    int b = t.symmetry[p], m = 0;
    while (m < 8 && b % 3 == 1) {
      ++m;
      b /= 3;
    }
    t.fixBlack[p] = static_cast<std::uint8_t>(n + m);
  }
}

// ---------------------------------------------------------------------------
// Position

void Board::InitReversi() {
  InitBoard();
  InitIndex();
  ClearStack();
  turnCount_ = 0;
  blackCount_ = 2;
  whiteCount_ = 2;
  nextStone = Stone::BLACK;
  waitStone = Stone::WHITE;
  isBlackTurn_ = true;
  isFinished_ = false;
}

void Board::InitBoard() {
  board.fill(Stone::NONE);
  board[3 * 8 + 3] = Stone::WHITE;
  board[3 * 8 + 4] = Stone::BLACK;
  board[4 * 8 + 3] = Stone::BLACK;
  board[4 * 8 + 4] = Stone::WHITE;
  empty_ = ~std::uint64_t{0};
  for (int sq : {27, 28, 35, 36}) empty_ &= ~(std::uint64_t{1} << sq);
  black_ = std::uint64_t{1} << 28 | std::uint64_t{1} << 35;
}

void Board::InitIndex() {
  horizontal.fill(0);
  vertical.fill(0);
  diagUpto.fill(0);
  diagDownto.fill(0);
  horizontal[3] = INIT_WHITE_BLACK;
  horizontal[4] = INIT_BLACK_WHITE;
  vertical[3] = INIT_WHITE_BLACK;
  vertical[4] = INIT_BLACK_WHITE;
  diagUpto[4] = INIT_DIAG_WHITE;
  diagUpto[5] = INIT_DIAG_BLACK2;
  diagUpto[6] = INIT_DIAG_WHITE;
  diagDownto[4] = INIT_DIAG_BLACK;
  diagDownto[5] = INIT_DIAG_WHITE2;
  diagDownto[6] = INIT_DIAG_BLACK;
}

void Board::ClearStack() { stack_.Clear(); }

void Board::SetPosition(const std::array<Stone, 64>& squares, bool isBlackTurn) {
  board = squares;
  empty_ = 0;
  black_ = 0;
  for (int sq = 0; sq < 64; ++sq) {
    if (board[sq] == Stone::BLACK) black_ |= std::uint64_t{1} << sq;
    if (board[sq] == Stone::NONE) empty_ |= std::uint64_t{1} << sq;
  }
  diagUpto[NO_DIAG] = 0;
  diagDownto[NO_DIAG] = 0;
  SetIndexByBoard();
  ClearStack();
  blackCount_ = CountBlackStone();
  whiteCount_ = CountWhiteStone();
  turnCount_ = blackCount_ + whiteCount_ - 4;
  isBlackTurn_ = isBlackTurn;
  nextStone = isBlackTurn ? Stone::BLACK : Stone::WHITE;
  waitStone = isBlackTurn ? Stone::WHITE : Stone::BLACK;
  isFinished_ = !HasMobility(0) && !HasMobility(1);
}

// ---------------------------------------------------------------------------
// Line indices from the grid

void Board::SetHorizontalByBoard(int row) {
  int index = 0;
  for (int c = 0; c < 8; ++c) index = index * 3 + Digit(row, c);
  horizontal[row] = index;
}

void Board::SetVerticalByBoard(int col) {
  int index = 0;
  for (int r = 0; r < 8; ++r) index = index * 3 + Digit(r, col);
  vertical[col] = index;
}

void Board::SetDiagUptoByBoard(int i) {
  const int sum = i + DIAG_BEGIN;  // row + col
  int index = 0;
  for (int c = 0; c < 8; ++c) {
    const int r = sum - c;
    if (r >= 0 && r < 8) index = index * 3 + Digit(r, c);
  }
  diagUpto[i] = index;
}

void Board::SetDiagDowntoByBoard(int i) {
  const int diff = i - 5;  // col - row
  int index = 0;
  for (int c = 0; c < 8; ++c) {
    const int r = c - diff;
    if (r >= 0 && r < 8) index = index * 3 + Digit(r, c);
  }
  diagDownto[i] = index;
}

void Board::SetIndexByBoard(int rowFrom, int rowTo, int colFrom, int colTo, int iFrom, int iTo,
                            int jFrom, int jTo) {
  for (int r = rowFrom; r <= rowTo; ++r) SetHorizontalByBoard(r);
  for (int c = colFrom; c <= colTo; ++c) SetVerticalByBoard(c);
  for (int i = iFrom; i <= iTo; ++i) SetDiagUptoByBoard(i);
  for (int j = jFrom; j <= jTo; ++j) SetDiagDowntoByBoard(j);
}

void Board::SetIndexByBoard() { SetIndexByBoard(0, 7, 0, 7, 0, 10, 0, 10); }

// ---------------------------------------------------------------------------
// Moves

Board::Entries Board::LineEntries(int row, int col, int k) const {
  Entries e{};
  e.h = Entry(k, horizontal[row], col);
  e.v = Entry(k, vertical[col], row);
  const int i = row + col - DIAG_BEGIN;
  e.u = (i >= 0 && i <= 10) ? Entry(k, WidenedUp(i), col) : 0;
  const int j = col - row + 5;
  e.d = (j >= 0 && j <= 10) ? Entry(k, WidenedDown(j), col) : 0;
  return e;
}

namespace {

// The squares next to a set of squares, the set included.
inline std::uint64_t Around(std::uint64_t b) {
  const std::uint64_t v = b | b << 8 | b >> 8;
  return v | ((v << 1) & 0xfefefefefefefefeULL) | ((v >> 1) & 0x7f7f7f7f7f7f7f7fULL);
}

}  // namespace

// Only the empty squares next to an opponent's disc can be legal (a move
// flips a neighbour): most of the scan is skipped.
bool Board::HasMobility(int k) const {
  const std::uint64_t opponent = k == 0 ? ~empty_ & ~black_ : black_;
  for (std::uint64_t e = empty_ & Around(opponent); e; e &= e - 1) {
    if (IsLegal(k, std::countr_zero(e))) return true;
  }
  return false;
}

namespace {

// Bit q of a column's mask -> square (q, 0).
constexpr std::array<std::uint64_t, 256> COLUMN_SPREAD = [] {
  std::array<std::uint64_t, 256> t{};
  for (int m = 0; m < 256; ++m) {
    for (int q = 0; q < 8; ++q) {
      if (m >> q & 1) t[m] |= std::uint64_t{1} << (8 * q);
    }
  }
  return t;
}();

// Bit q (the column) of a diagonal's mask onto the main diagonal (q, q) or
// the anti-diagonal (7 - q, q), by replicating the byte into every row.
inline std::uint64_t MainDiagonal(std::uint64_t mask) {
  return (mask * 0x0101010101010101ULL) & 0x8040201008040201ULL;
}
inline std::uint64_t AntiDiagonal(std::uint64_t mask) {
  return (mask * 0x0101010101010101ULL) & 0x0102040810204080ULL;
}

}  // namespace

// The same squares as the legal move test on every empty square, in about
// a third of the instructions when many squares are empty (measured with
// callgrind on the bench's middle games). Diagonal t's mask moves from the
// main or anti-diagonal by whole rows; bits of positions outside the
// diagonal fall off the board with the shift.
std::uint64_t Board::MobilityMask(int k) const {
  const std::uint8_t* m = tables_->legal[k];
  std::uint64_t moves = 0;
  for (int r = 0; r < 8; ++r) moves |= std::uint64_t{m[horizontal[r]]} << (8 * r);
  for (int c = 0; c < 8; ++c) moves |= COLUMN_SPREAD[m[vertical[c]]] << c;
  for (int t = 0; t <= 10; ++t) {
    // Up-diagonal t: squares (t + 2 - q, q), the anti-diagonal moved by t - 5 rows.
    const std::uint64_t up = AntiDiagonal(m[WidenedUp(t)]);
    moves |= t >= 5 ? up << (8 * (t - 5)) : up >> (8 * (5 - t));
    // Down-diagonal t: squares (q - (t - 5), q), the main diagonal moved by 5 - t rows.
    const std::uint64_t down = MainDiagonal(m[WidenedDown(t)]);
    moves |= t <= 5 ? down << (8 * (5 - t)) : down >> (8 * (t - 5));
  }
  return moves;
}

int Board::CountMobilityOf(int k) const { return std::popcount(MobilityMask(k)); }

int Board::GetMobilityInto(SquareList& out) const {
  out.clear();
  const int k = isBlackTurn_ ? 0 : 1;
  for (std::uint64_t e = MobilityMask(k); e; e &= e - 1) out.push_back(std::countr_zero(e));
  return out.size();
}

OptionalSquares Board::GetMobility() const {
  SquareList list;
  if (GetMobilityInto(list) == 0) return std::nullopt;
  return list;
}

int Board::GetMobilityFromBlankTableInto(SquareList& out) const {
  out.clear();
  const int k = isBlackTurn_ ? 0 : 1;
  if (BlankTableCoversEmpties()) {
    for (std::uint64_t e = empty_; e; e &= e - 1) {
      const int sq = std::countr_zero(e);
      if (IsLegal(k, sq)) out.push_back(sq);
    }
    return out.size();
  }
  for (int sq : blankTable) {
    if (((empty_ >> sq) & 1) && IsLegal(k, sq)) out.push_back(sq);
  }
  return out.size();
}

OptionalSquares Board::GetMobilityFromBlankTable() const {
  SquareList list;
  if (GetMobilityFromBlankTableInto(list) == 0) return std::nullopt;
  return list;
}

int Board::CountMobilityFromBlankTable() const {
  const int k = isBlackTurn_ ? 0 : 1;
  int n = 0;
  for (int sq : blankTable) n += ((empty_ >> sq) & 1) && IsLegal(k, sq);
  return n;
}

int Board::GetMobilityLast() const {
  for (int sq : blankTable) {
    if (board[sq] == Stone::NONE) return sq;
  }
  return blankTable[0];
}

void Board::InitBlankTable() {
  blankTable.clear();
  blankMask_ = 0;
  const int n = 64 - blackCount_ - whiteCount_;
  for (int sq = 0; sq < 64 && blankTable.size() < n; ++sq) {
    if (board[sq] == Stone::NONE) {
      blankTable.push_back(sq);
      blankMask_ |= std::uint64_t{1} << sq;
    }
  }
}

namespace {

// Sum of 3^(7 - q) over the set bits q of a line's byte: the change of an
// 8-cell (or widened) index when those positions each gain one unit.
constexpr std::array<int, 256> POSITION_WEIGHTS = [] {
  std::array<int, 256> t{};
  for (int b = 0; b < 256; ++b) {
    for (int q = 0; q < 8; ++q) {
      if (b >> q & 1) t[b] += Pow3(7 - q);
    }
  }
  return t;
}();

// The squares of a column as a byte (bit q = row q).
inline int ColumnByte(std::uint64_t bits, int col) {
  return static_cast<int>((((bits >> col) & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56);
}
// The squares of a diagonal as a byte (bit q = column q): a diagonal has one
// square per column, so the sum of its rows' bytes has no carries.
inline int DiagonalByte(std::uint64_t bitsOnDiagonal) {
  return static_cast<int>((bitsOnDiagonal * 0x0101010101010101ULL) >> 56);
}

constexpr std::array<std::uint64_t, 12> DiagonalMasks(bool up) {
  std::array<std::uint64_t, 12> masks{};  // slot 11: no diagonal
  for (int sq = 0; sq < 64; ++sq) {
    const int r = sq / 8, c = sq % 8;
    const int t = up ? r + c - 2 : c - r + 5;
    if (t >= 0 && t <= 10) masks[t] |= std::uint64_t{1} << sq;
  }
  return masks;
}
constexpr std::array<std::uint64_t, 12> UP_MASKS = DiagonalMasks(true);
constexpr std::array<std::uint64_t, 12> DOWN_MASKS = DiagonalMasks(false);

}  // namespace

template <bool TURN>
void Board::PlayIn(LineState& st, int sq) const {
  const SquareInfo& s = SQUARES[sq];
  const int k = st.isBlackTurn ? 0 : 1;
  const std::uint8_t* t = &tables_->mobility[k][0][0];
  const int eh = t[st.horizontal[s.row] * 8 + s.col];
  const int ev = t[st.vertical[s.col] * 8 + s.row];
  const int eu = t[st.diagUpto[s.up] * s.upWiden * 8 + s.col];
  const int ed = t[st.diagDownto[s.down] * s.downWiden * 8 + s.col];
  const int delta = k == 0 ? -1 : 1;  // opponent's digit -> mover's
  const std::uint64_t flips = FlipMask(sq, eh, ev, eu, ed);
  for (std::uint64_t f = flips; f; f &= f - 1) {
    const SquareInfo& fs = SQUARES[std::countr_zero(f)];
    st.horizontal[fs.row] += delta * fs.rowWeight;
    st.vertical[fs.col] += delta * fs.colWeight;
    st.diagUpto[fs.up] += delta * fs.upWeight;
    st.diagDownto[fs.down] += delta * fs.downWeight;
  }
  const int placed = k + 1;
  st.horizontal[s.row] += placed * s.rowWeight;
  st.vertical[s.col] += placed * s.colWeight;
  st.diagUpto[s.up] += placed * s.upWeight;
  st.diagDownto[s.down] += placed * s.downWeight;
  st.empty &= ~(std::uint64_t{1} << sq);
  const int n = FLIPS_OF_ENTRY[eh] + FLIPS_OF_ENTRY[ev] + FLIPS_OF_ENTRY[eu] + FLIPS_OF_ENTRY[ed];
  if (k == 0) {
    st.black |= flips | std::uint64_t{1} << sq;
  } else {
    st.black &= ~flips;
  }
  if (k == 0) {
    st.blackCount += n + 1;
    st.whiteCount -= n;
  } else {
    st.whiteCount += n + 1;
    st.blackCount -= n;
  }
  ++st.turnCount;
  if constexpr (!TURN) return;
  auto hasMove = [&](int colour) {
    const std::uint64_t opponent = colour == 0 ? ~st.empty & ~st.black : st.black;
    for (std::uint64_t e = st.empty & Around(opponent); e; e &= e - 1) {
      if (IsLegalIn(st, colour, std::countr_zero(e))) return true;
    }
    return false;
  };
  st.isBlackTurn = k != 0;
  if (!hasMove(1 - k)) {
    st.isBlackTurn = k == 0;
    if (!hasMove(k)) st.isFinished = true;
  }
}
template void Board::PlayIn<true>(LineState&, int) const;
template void Board::PlayIn<false>(LineState&, int) const;

int Board::FlipCountIn(const LineState& st, int sq) const {
  const SquareInfo& s = SQUARES[sq];
  const std::uint8_t* t = &tables_->mobility[st.isBlackTurn ? 0 : 1][0][0];
  return FLIPS_OF_ENTRY[t[st.horizontal[s.row] * 8 + s.col]] +
         FLIPS_OF_ENTRY[t[st.vertical[s.col] * 8 + s.row]] +
         FLIPS_OF_ENTRY[t[st.diagUpto[s.up] * s.upWiden * 8 + s.col]] +
         FLIPS_OF_ENTRY[t[st.diagDownto[s.down] * s.downWiden * 8 + s.col]];
}

Board::LastSquareChild Board::AfterMoveWithOneLeft(const LineState& st, int sq, int other) const {
  const std::array<int, 8>& horizontal = st.horizontal;
  const std::array<int, 8>& vertical = st.vertical;
  const std::array<int, 12>& diagUpto = st.diagUpto;
  const std::array<int, 12>& diagDownto = st.diagDownto;
  const int blackCount_ = st.blackCount, whiteCount_ = st.whiteCount;
  const SquareInfo& s = SQUARES[sq];
  const int k = st.isBlackTurn ? 0 : 1;
  const std::uint8_t* t = &tables_->mobility[k][0][0];
  const int eh = t[horizontal[s.row] * 8 + s.col];
  const int ev = t[vertical[s.col] * 8 + s.row];
  const int eu = t[diagUpto[s.up] * s.upWiden * 8 + s.col];
  const int ed = t[diagDownto[s.down] * s.downWiden * 8 + s.col];
  const std::uint64_t flips = FlipMask(sq, eh, ev, eu, ed);
  const std::uint64_t placed = std::uint64_t{1} << sq;
  const int n = FLIPS_OF_ENTRY[eh] + FLIPS_OF_ENTRY[ev] + FLIPS_OF_ENTRY[eu] + FLIPS_OF_ENTRY[ed];
  const int flipDelta = k == 0 ? -1 : 1;  // opponent's digit -> mover's
  const int placedDigit = k + 1;
  // The four lines through `other` after the move (diagonals widened).
  const SquareInfo& o = SQUARES[other];
  auto line = [&](int before, int flipByte, int placedByte) {
    return before + flipDelta * POSITION_WEIGHTS[flipByte] +
           placedDigit * POSITION_WEIGHTS[placedByte];
  };
  const int rowIndex = line(horizontal[o.row], static_cast<int>(flips >> (8 * o.row)) & 255,
                            static_cast<int>(placed >> (8 * o.row)) & 255);
  const int colIndex = line(vertical[o.col], ColumnByte(flips, o.col), ColumnByte(placed, o.col));
  const int upIndex = line(diagUpto[o.up] * o.upWiden, DiagonalByte(flips & UP_MASKS[o.up]),
                           DiagonalByte(placed & UP_MASKS[o.up]));
  const int downIndex =
      line(diagDownto[o.down] * o.downWiden, DiagonalByte(flips & DOWN_MASKS[o.down]),
           DiagonalByte(placed & DOWN_MASKS[o.down]));
  const std::uint8_t* ml = tables_->legal[1 - k];
  LastSquareChild child{};
  child.blackCount = k == 0 ? blackCount_ + n + 1 : blackCount_ - n;
  child.whiteCount = k == 0 ? whiteCount_ - n : whiteCount_ + n + 1;
  int next = 1 - k;
  if (((((ml[rowIndex] | ml[upIndex] | ml[downIndex]) >> o.col) | (ml[colIndex] >> o.row)) & 1) ==
      0) {
    next = k;
    const std::uint8_t* mm = tables_->legal[k];
    if (((((mm[rowIndex] | mm[upIndex] | mm[downIndex]) >> o.col) | (mm[colIndex] >> o.row)) & 1) ==
        0) {
      child.finished = true;
      return child;
    }
  }
  child.blackToMove = next == 0;
  const std::uint8_t* e = &tables_->mobility[next][0][0];
  child.flipsAtLast =
      FLIPS_OF_ENTRY[e[rowIndex * 8 + o.col]] + FLIPS_OF_ENTRY[e[colIndex * 8 + o.row]] +
      FLIPS_OF_ENTRY[e[upIndex * 8 + o.col]] + FLIPS_OF_ENTRY[e[downIndex * 8 + o.col]];
  return child;
}

int Board::CountMobilityAfter(int sq) {
  if (!BlankTableCoversEmpties()) {
    PutSquare(sq);
    const int n = CountMobilityFromBlankTable();
    Undo();
    return n;
  }
  // The blank table holds exactly the empty squares: the opponent moves
  // next exactly when it has a move among them, else the mover does (or
  // nobody, and the count is 0 either way). Played on a copy of the lines.
  const int mover = isBlackTurn_ ? 0 : 1;
  LineState after = Lines();
  PlayIn<false>(after, sq);
  int n = CountLegalIn(after, 1 - mover);
  if (n == 0) n = CountLegalIn(after, mover);
  return n;
}

int Board::FlipCount(int row, int col) const {
  const Entries e = LineEntries(row, col, static_cast<int>(nextStone) - 1);
  return e.h / 8 + e.h % 8 + e.v / 8 + e.v % 8 + e.u / 8 + e.u % 8 + e.d / 8 + e.d % 8;
}

int Board::CountBlackStone() const {
  return static_cast<int>(std::count(board.begin(), board.end(), Stone::BLACK));
}

int Board::CountWhiteStone() const {
  return static_cast<int>(std::count(board.begin(), board.end(), Stone::WHITE));
}

void Board::PutStone(int row, int col) { PutSquare(row * 8 + col); }

Board::MoveRecord& Board::PushRecord(int row, int col, int eh, int ev, int eu, int ed, bool isBlack,
                                     std::uint64_t flips) {
  MoveRecord& m = stack_.PushSlot();
  m.row = static_cast<std::int8_t>(row);
  m.col = static_cast<std::int8_t>(col);
  m.horizontal = static_cast<std::int8_t>(eh);
  m.vertical = static_cast<std::int8_t>(ev);
  m.diagUpto = static_cast<std::int8_t>(eu);
  m.diagDownto = static_cast<std::int8_t>(ed);
  m.isBlack = isBlack;
  m.flips = flips;
  m.lines.horizontal = horizontal;
  m.lines.vertical = vertical;
  m.lines.diagUpto = diagUpto;
  m.lines.diagDownto = diagDownto;
  return m;
}

void Board::RestoreLines(const MoveRecord& m) {
  horizontal = m.lines.horizontal;
  vertical = m.lines.vertical;
  diagUpto = m.lines.diagUpto;
  diagDownto = m.lines.diagDownto;
}

void Board::PutSquare(int sq) {
  if (nextStone == Stone::BLACK) {
    PutSquareAs<0>(sq);
  } else {
    PutSquareAs<1>(sq);
  }
}

// K: the mover's colour index (0 black, 1 white). Every flipped disc turns
// from the opponent's digit to the mover's, a change of -1 (to black) or +1
// (to white) in each of its four lines. The flips are gathered into one mask
// first: one loop over its bits instead of eight runs of unpredictable length
// (measured with bench_ai BM_PutStoneUndo).
template <int K, bool TURN>
void Board::PutSquareAs(int sq) {
  const SquareInfo& s = SQUARES[sq];
  const std::uint8_t* t = &tables_->mobility[K][0][0];
  const int eh = t[horizontal[s.row] * 8 + s.col];
  const int ev = t[vertical[s.col] * 8 + s.row];
  const int eu = t[diagUpto[s.up] * s.upWiden * 8 + s.col];
  const int ed = t[diagDownto[s.down] * s.downWiden * 8 + s.col];
  constexpr Stone to = K == 0 ? Stone::BLACK : Stone::WHITE;
  const std::uint64_t flips = FlipMask(sq, eh, ev, eu, ed);
  PushRecord(s.row, s.col, eh, ev, eu, ed, K == 0, flips);
  for (std::uint64_t f = flips; f; f &= f - 1) {
    const int x = std::countr_zero(f);
    const SquareInfo& fs = SQUARES[x];
    board[x] = to;
    if constexpr (K == 0) {
      horizontal[fs.row] -= fs.rowWeight;
      vertical[fs.col] -= fs.colWeight;
      diagUpto[fs.up] -= fs.upWeight;
      diagDownto[fs.down] -= fs.downWeight;
    } else {
      horizontal[fs.row] += fs.rowWeight;
      vertical[fs.col] += fs.colWeight;
      diagUpto[fs.up] += fs.upWeight;
      diagDownto[fs.down] += fs.downWeight;
    }
  }
  board[sq] = to;
  constexpr int placed = K + 1;
  horizontal[s.row] += placed * s.rowWeight;
  vertical[s.col] += placed * s.colWeight;
  diagUpto[s.up] += placed * s.upWeight;
  diagDownto[s.down] += placed * s.downWeight;
  empty_ &= ~(std::uint64_t{1} << sq);
  if constexpr (K == 0) {
    black_ |= flips | std::uint64_t{1} << sq;
  } else {
    black_ &= ~flips;
  }
  const int n = FLIPS_OF_ENTRY[eh] + FLIPS_OF_ENTRY[ev] + FLIPS_OF_ENTRY[eu] + FLIPS_OF_ENTRY[ed];
  if constexpr (K == 0) {
    blackCount_ += n + 1;
    whiteCount_ -= n;
  } else {
    whiteCount_ += n + 1;
    blackCount_ -= n;
  }
  ++turnCount_;
  if constexpr (!TURN) return;
  // Turn: the opponent if it can move, else the mover, else the game is over.
  isBlackTurn_ = K != 0;
  if (!HasMobility(1 - K)) {
    isBlackTurn_ = K == 0;
    if (!HasMobility(K)) isFinished_ = true;
  }
  nextStone = isBlackTurn_ ? Stone::BLACK : Stone::WHITE;
  waitStone = isBlackTurn_ ? Stone::WHITE : Stone::BLACK;
}

// The flipped squares go back to the opponent's colour, the played square is
// emptied, and the 38 indices are restored from the snapshot taken before
// the move (the same values the digit updates would give back).
void Board::Undo() {
  isFinished_ = false;
  const MoveRecord& m = stack_.Top();
  const bool mover = m.isBlack;
  isBlackTurn_ = mover;
  nextStone = mover ? Stone::BLACK : Stone::WHITE;
  waitStone = mover ? Stone::WHITE : Stone::BLACK;
  const int sq = m.row * 8 + m.col;
  const Stone back = waitStone;
  for (std::uint64_t f = m.flips; f; f &= f - 1) board[std::countr_zero(f)] = back;
  board[sq] = Stone::NONE;
  empty_ |= std::uint64_t{1} << sq;
  if (mover) {
    black_ &= ~(m.flips | std::uint64_t{1} << sq);
  } else {
    black_ |= m.flips;
  }
  RestoreLines(m);
  const int n = FLIPS_OF_ENTRY[m.horizontal] + FLIPS_OF_ENTRY[m.vertical] +
                FLIPS_OF_ENTRY[m.diagUpto] + FLIPS_OF_ENTRY[m.diagDownto];
  stack_.Pop();
  TakeBackCounts(mover, n);
  --turnCount_;
}

// Step 6 of PutStone: the line ranges [rowFrom, rowTo, colFrom, colTo,
// iFrom, iTo, jFrom, jTo] that hold a changed square.
void Board::TouchedRanges(int row, int col, const Entries& e, int range[8]) const {
  const int left = e.h / 8, right = e.h % 8;
  const int up = e.v / 8, down = e.v % 8;
  const int downLeft = e.u / 8, upRight = e.u % 8;
  const int upLeft = e.d / 8, downRight = e.d % 8;
  const int i = row + col - DIAG_BEGIN;
  const int j = col - row + 5;
  range[0] = row - std::max({up, upRight, upLeft});
  range[1] = row + std::max({down, downLeft, downRight});
  range[2] = col - std::max({left, downLeft, upLeft});
  range[3] = col + std::max({right, upRight, downRight});
  range[4] = std::max(0, i - std::max({left, up, 2 * upLeft}));
  range[5] = std::min(10, i + std::max({right, down, 2 * downRight}));
  range[6] = std::max(0, j - std::max({left, down, 2 * downLeft}));
  range[7] = std::min(10, j + std::max({right, up, 2 * upRight}));
}

int Board::PaintRuns(int row, int col, const Entries& e, Stone stone) {
  const int left = e.h / 8, right = e.h % 8;
  const int up = e.v / 8, down = e.v % 8;
  const int downLeft = e.u / 8, upRight = e.u % 8;
  const int upLeft = e.d / 8, downRight = e.d % 8;
  for (int c = col - left; c <= col + right; ++c) board[row * 8 + c] = stone;
  for (int r = row - up; r <= row + down; ++r) board[r * 8 + col] = stone;
  for (int k = 0; k <= downLeft + upRight; ++k) {
    board[(row + downLeft - k) * 8 + (col - downLeft + k)] = stone;
  }
  for (int k = 0; k <= upLeft + downRight; ++k) {
    board[(row - upLeft + k) * 8 + (col - upLeft + k)] = stone;
  }
  return left + right + up + down + downLeft + upRight + upLeft + downRight;
}

void Board::PutStoneLiteral(int row, int col) {
  const Entries e = LineEntries(row, col, static_cast<int>(nextStone) - 1);
  // The record (with the flips and the indices before the move) serves Undo too.
  PushRecord(row, col, e.h, e.v, e.u, e.d, isBlackTurn_,
             FlipMask(row * 8 + col, e.h, e.v, e.u, e.d));
  const int n = PaintRuns(row, col, e, nextStone);
  if (isBlackTurn_) {
    blackCount_ += n + 1;
    whiteCount_ -= n;
  } else {
    whiteCount_ += n + 1;
    blackCount_ -= n;
  }
  int rg[8];
  TouchedRanges(row, col, e, rg);
  SetIndexByBoard(rg[0], rg[1], rg[2], rg[3], rg[4], rg[5], rg[6], rg[7]);
  empty_ &= ~(std::uint64_t{1} << (row * 8 + col));
  if (isBlackTurn_) {
    black_ |= stack_.Top().flips | std::uint64_t{1} << (row * 8 + col);
  } else {
    black_ &= ~stack_.Top().flips;
  }
  // Step 8 with a full GetMobility for each side.
  const bool mover = isBlackTurn_;
  isBlackTurn_ = !mover;
  if (!GetMobility()) {
    isBlackTurn_ = mover;
    if (!GetMobility()) isFinished_ = true;
  }
  nextStone = isBlackTurn_ ? Stone::BLACK : Stone::WHITE;
  waitStone = isBlackTurn_ ? Stone::WHITE : Stone::BLACK;
  ++turnCount_;
}

void Board::UndoLiteral() {
  isFinished_ = false;
  const MoveRecord m = stack_.Pop();
  const int row = m.row, col = m.col;
  const Entries e{m.horizontal, m.vertical, m.diagUpto, m.diagDownto};
  const bool mover = m.isBlack;
  isBlackTurn_ = mover;
  nextStone = mover ? Stone::BLACK : Stone::WHITE;
  waitStone = mover ? Stone::WHITE : Stone::BLACK;
  const int n = PaintRuns(row, col, e, waitStone);
  board[row * 8 + col] = Stone::NONE;
  empty_ |= std::uint64_t{1} << (row * 8 + col);
  if (mover) {
    black_ &= ~(m.flips | std::uint64_t{1} << (row * 8 + col));
  } else {
    black_ |= m.flips;
  }
  TakeBackCounts(mover, n);
  int rg[8];
  TouchedRanges(row, col, e, rg);
  SetIndexByBoard(rg[0], rg[1], rg[2], rg[3], rg[4], rg[5], rg[6], rg[7]);
  --turnCount_;
}

// ---------------------------------------------------------------------------
// Patterns, folding, fix discs and mobility counts

int Board::NormalizeHorizontalOrVertical(int puttern) const {
  return std::min(puttern, Sym(puttern));
}

int Board::NormalizeDiagonal(int puttern, int i) const {
  const int shift = i >= 5 ? i - 5 : 5 - i;
  return std::min(puttern, Sym(puttern) / threePowers[shift]);
}

int Board::NormalizeEdge2X(int puttern) const {
  const int mirror = 9 * Sym(puttern / 9) + 3 * (puttern % 3) + (puttern / 3) % 3;
  return std::min(puttern, mirror);
}

int Board::NormalizeTriangle(int puttern) const {
  const int p9 = 19683, p7 = 2187, p6 = 729;
  const int c = puttern / p9, r = puttern % p9;
  const int mirror =
      c * p9 + (Sym(r / p7) / p6) * p7 + (Sym((r % p7) / 81) / 243) * 81 + Sym(r % 81) / 81;
  return std::min(puttern, mirror);
}

int Board::CountFixBlack() const {
  const auto& f = tables_->fixBlack;
  int n = f[horizontal[0]] + f[horizontal[7]] + f[vertical[0]] + f[vertical[7]];
  for (int sq : {0, 7, 56, 63}) n -= board[sq] == Stone::BLACK;
  return n;
}

int Board::CountFixWhite() const {
  const auto& f = tables_->fixBlack;
  const auto& inv = tables_->inverse;
  int n = f[inv[horizontal[0]]] + f[inv[horizontal[7]]] + f[inv[vertical[0]]] + f[inv[vertical[7]]];
  for (int sq : {0, 7, 56, 63}) n -= board[sq] == Stone::WHITE;
  return n;
}

bool Board::SameState(const Board& o) const {
  if (stack_.Count() != o.stack_.Count()) return false;
  for (int i = 0; i < stack_.Count(); ++i) {
    const MoveRecord &a = stack_[i], &b = o.stack_[i];
    if (a.row != b.row || a.col != b.col || a.horizontal != b.horizontal ||
        a.vertical != b.vertical || a.diagUpto != b.diagUpto || a.diagDownto != b.diagDownto ||
        a.isBlack != b.isBlack || a.flips != b.flips) {
      return false;
    }
  }
  return board == o.board && horizontal == o.horizontal && vertical == o.vertical &&
         diagUpto == o.diagUpto && diagDownto == o.diagDownto && empty_ == o.empty_ &&
         black_ == o.black_ && nextStone == o.nextStone && waitStone == o.waitStone &&
         blackCount_ == o.blackCount_ && whiteCount_ == o.whiteCount_ &&
         turnCount_ == o.turnCount_ && isBlackTurn_ == o.isBlackTurn_ &&
         isFinished_ == o.isFinished_ && blankTable == o.blankTable;
}

}  // namespace reversi::ai
