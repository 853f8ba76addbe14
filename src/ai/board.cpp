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

void Board::ClearStack() {
  snapshots_.Clear();
  flipMasks_.Clear();
  stackPutRow.Clear();
  stackPutCol.Clear();
  stackHorizontal.Clear();
  stackVertical.Clear();
  stackDiagUpto.Clear();
  stackDiagDownto.Clear();
  stackTurn.Clear();
}

void Board::SetPosition(const std::array<Stone, 64>& squares, bool isBlackTurn) {
  board = squares;
  empty_ = 0;
  for (int sq = 0; sq < 64; ++sq) {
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

bool Board::HasMobility(int k) const {
  for (std::uint64_t e = empty_; e; e &= e - 1) {
    if (IsLegal(k, std::countr_zero(e))) return true;
  }
  return false;
}

int Board::CountMobilityOf(int k) const {
  int n = 0;
  for (std::uint64_t e = empty_; e; e &= e - 1) n += IsLegal(k, std::countr_zero(e));
  return n;
}

int Board::GetMobilityInto(SquareList& out) const {
  out.clear();
  const int k = isBlackTurn_ ? 0 : 1;
  for (std::uint64_t e = empty_; e; e &= e - 1) {
    const int sq = std::countr_zero(e);
    if (IsLegal(k, sq)) out.push_back(sq);
  }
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
  const int n = 64 - blackCount_ - whiteCount_;
  for (int sq = 0; sq < 64 && blankTable.size() < n; ++sq) {
    if (board[sq] == Stone::NONE) blankTable.push_back(sq);
  }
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

void Board::PushSnapshot() {
  LineSnapshot& snap = snapshots_.PushSlot();
  snap.horizontal = horizontal;
  snap.vertical = vertical;
  snap.diagUpto = diagUpto;
  snap.diagDownto = diagDownto;
}

void Board::PopSnapshot() {
  const LineSnapshot& snap = snapshots_.Top();
  horizontal = snap.horizontal;
  vertical = snap.vertical;
  diagUpto = snap.diagUpto;
  diagDownto = snap.diagDownto;
  snapshots_.Pop();
}

void Board::PutSquare(int sq) {
  if (nextStone == Stone::BLACK) {
    PutSquareAs<0>(sq);
  } else {
    PutSquareAs<1>(sq);
  }
}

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

// K: the mover's colour index (0 black, 1 white). Every flipped disc turns
// from the opponent's digit to the mover's, a change of -1 (to black) or +1
// (to white) in each of its four lines. The flips are gathered into one mask
// first: one loop over its bits instead of eight runs of unpredictable length
// (measured with bench_ai BM_PutStoneUndo).
template <int K>
void Board::PutSquareAs(int sq) {
  const SquareInfo& s = SQUARES[sq];
  const std::uint8_t* t = &tables_->mobility[K][0][0];
  const int eh = t[horizontal[s.row] * 8 + s.col];
  const int ev = t[vertical[s.col] * 8 + s.row];
  const int eu = t[diagUpto[s.up] * s.upWiden * 8 + s.col];
  const int ed = t[diagDownto[s.down] * s.downWiden * 8 + s.col];
  PushSnapshot();
  constexpr Stone to = K == 0 ? Stone::BLACK : Stone::WHITE;
  const std::uint64_t flips = FlipMask(sq, eh, ev, eu, ed);
  flipMasks_.Push(flips);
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
  const int n =
      (eh >> 3) + (eh & 7) + (ev >> 3) + (ev & 7) + (eu >> 3) + (eu & 7) + (ed >> 3) + (ed & 7);
  if constexpr (K == 0) {
    blackCount_ += n + 1;
    whiteCount_ -= n;
  } else {
    whiteCount_ += n + 1;
    blackCount_ -= n;
  }
  stackPutRow.Push(s.row);
  stackPutCol.Push(s.col);
  stackHorizontal.Push(static_cast<std::int8_t>(eh));
  stackVertical.Push(static_cast<std::int8_t>(ev));
  stackDiagUpto.Push(static_cast<std::int8_t>(eu));
  stackDiagDownto.Push(static_cast<std::int8_t>(ed));
  stackTurn.Push(K == 0);
  // Turn: the opponent if it can move, else the mover, else the game is over.
  isBlackTurn_ = K != 0;
  if (!HasMobility(1 - K)) {
    isBlackTurn_ = K == 0;
    if (!HasMobility(K)) isFinished_ = true;
  }
  nextStone = isBlackTurn_ ? Stone::BLACK : Stone::WHITE;
  waitStone = isBlackTurn_ ? Stone::WHITE : Stone::BLACK;
  ++turnCount_;
}

// The flipped squares go back to the opponent's colour, the played square is
// emptied, and the 38 indices are restored from the snapshot taken before
// the move (the same values the digit updates would give back).
void Board::Undo() {
  isFinished_ = false;
  const int row = stackPutRow.Pop();
  const int col = stackPutCol.Pop();
  const int eh = stackHorizontal.Pop();
  const int ev = stackVertical.Pop();
  const int eu = stackDiagUpto.Pop();
  const int ed = stackDiagDownto.Pop();
  const bool mover = stackTurn.Pop();
  isBlackTurn_ = mover;
  nextStone = mover ? Stone::BLACK : Stone::WHITE;
  waitStone = mover ? Stone::WHITE : Stone::BLACK;
  const int sq = row * 8 + col;
  const Stone back = waitStone;
  for (std::uint64_t f = flipMasks_.Pop(); f; f &= f - 1) board[std::countr_zero(f)] = back;
  board[sq] = Stone::NONE;
  empty_ |= std::uint64_t{1} << sq;
  PopSnapshot();
  const int n =
      (eh >> 3) + (eh & 7) + (ev >> 3) + (ev & 7) + (eu >> 3) + (eu & 7) + (ed >> 3) + (ed & 7);
  if (mover) {
    blackCount_ -= n + 1;
    whiteCount_ += n;
  } else {
    whiteCount_ -= n + 1;
    blackCount_ += n;
  }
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

void Board::PutStoneLiteral(int row, int col) {
  const Entries e = LineEntries(row, col, static_cast<int>(nextStone) - 1);
  PushSnapshot();  // kept in step with the other stacks, so that Undo works too
  flipMasks_.Push(FlipMask(row * 8 + col, e.h, e.v, e.u, e.d));
  const int left = e.h / 8, right = e.h % 8;
  const int up = e.v / 8, down = e.v % 8;
  const int downLeft = e.u / 8, upRight = e.u % 8;
  const int upLeft = e.d / 8, downRight = e.d % 8;
  for (int c = col - left; c <= col + right; ++c) board[row * 8 + c] = nextStone;
  for (int r = row - up; r <= row + down; ++r) board[r * 8 + col] = nextStone;
  for (int k = 0; k <= downLeft + upRight; ++k) {
    board[(row + downLeft - k) * 8 + (col - downLeft + k)] = nextStone;
  }
  for (int k = 0; k <= upLeft + downRight; ++k) {
    board[(row - upLeft + k) * 8 + (col - upLeft + k)] = nextStone;
  }
  const int n = left + right + up + down + downLeft + upRight + upLeft + downRight;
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
  stackPutRow.Push(static_cast<std::int8_t>(row));
  stackPutCol.Push(static_cast<std::int8_t>(col));
  stackHorizontal.Push(static_cast<std::int8_t>(e.h));
  stackVertical.Push(static_cast<std::int8_t>(e.v));
  stackDiagUpto.Push(static_cast<std::int8_t>(e.u));
  stackDiagDownto.Push(static_cast<std::int8_t>(e.d));
  stackTurn.Push(isBlackTurn_);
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
  const int row = stackPutRow.Pop();
  const int col = stackPutCol.Pop();
  Entries e{};
  e.h = stackHorizontal.Pop();
  e.v = stackVertical.Pop();
  e.u = stackDiagUpto.Pop();
  e.d = stackDiagDownto.Pop();
  const bool mover = stackTurn.Pop();
  isBlackTurn_ = mover;
  nextStone = mover ? Stone::BLACK : Stone::WHITE;
  waitStone = mover ? Stone::WHITE : Stone::BLACK;
  const int left = e.h / 8, right = e.h % 8;
  const int up = e.v / 8, down = e.v % 8;
  const int downLeft = e.u / 8, upRight = e.u % 8;
  const int upLeft = e.d / 8, downRight = e.d % 8;
  for (int c = col - left; c <= col + right; ++c) board[row * 8 + c] = waitStone;
  for (int r = row - up; r <= row + down; ++r) board[r * 8 + col] = waitStone;
  for (int k = 0; k <= downLeft + upRight; ++k) {
    board[(row + downLeft - k) * 8 + (col - downLeft + k)] = waitStone;
  }
  for (int k = 0; k <= upLeft + downRight; ++k) {
    board[(row - upLeft + k) * 8 + (col - upLeft + k)] = waitStone;
  }
  board[row * 8 + col] = Stone::NONE;
  empty_ |= std::uint64_t{1} << (row * 8 + col);
  const int n = left + right + up + down + downLeft + upRight + upLeft + downRight;
  if (mover) {
    blackCount_ -= n + 1;
    whiteCount_ += n;
  } else {
    whiteCount_ -= n + 1;
    blackCount_ += n;
  }
  int rg[8];
  TouchedRanges(row, col, e, rg);
  SetIndexByBoard(rg[0], rg[1], rg[2], rg[3], rg[4], rg[5], rg[6], rg[7]);
  snapshots_.Pop();
  flipMasks_.Pop();
  --turnCount_;
}

// ---------------------------------------------------------------------------
// Part 2.2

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
  auto sameStack = [](const auto& a, const auto& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  };
  return board == o.board && horizontal == o.horizontal && vertical == o.vertical &&
         diagUpto == o.diagUpto && diagDownto == o.diagDownto && empty_ == o.empty_ &&
         nextStone == o.nextStone && waitStone == o.waitStone && blackCount_ == o.blackCount_ &&
         whiteCount_ == o.whiteCount_ && turnCount_ == o.turnCount_ &&
         isBlackTurn_ == o.isBlackTurn_ && isFinished_ == o.isFinished_ &&
         blankTable == o.blankTable && sameStack(stackPutRow, o.stackPutRow) &&
         sameStack(stackPutCol, o.stackPutCol) && sameStack(stackHorizontal, o.stackHorizontal) &&
         sameStack(stackVertical, o.stackVertical) && sameStack(stackDiagUpto, o.stackDiagUpto) &&
         sameStack(stackDiagDownto, o.stackDiagDownto) && sameStack(stackTurn, o.stackTurn);
}

}  // namespace reversi::ai
