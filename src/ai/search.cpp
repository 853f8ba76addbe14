#include "ai/search.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace reversi::ai {
namespace {

// The fail-soft bookkeeping of a node over its children: the computer's side
// keeps the largest value, the other side the smallest (negated into
// `best`); a value beyond the window cuts off. The tests are strict, as the
// search's cut-offs are.
struct NodeWindow {
  float alpha, beta;
  bool own;
  float lo = alpha, hi = beta;
  float best = -AISearch::MAX;
  int bestMove = -1;

  // True when child `m`'s value `v` cuts off (the node then returns `v`).
  bool Cuts(float v, int m) {
    if (own) {
      if (v > beta) return true;
      if (v > lo) lo = v;
    } else {
      if (v < alpha) return true;
      if (v < hi) hi = v;
      v = -v;
    }
    if (v > best) {
      best = v;
      bestMove = m;
    }
    return false;
  }

  // The same for a memory node: on a cut-off `record` holds the bound.
  bool Cuts(float v, int m, MemoryData& record) {
    if (!Cuts(v, m)) return false;
    (own ? record.lowerBound : record.upperBound) = v;
    return true;
  }

  // The value of a node without memory once every child is seen.
  float Value() const { return own ? best : -best; }

  // The node's value once every child is seen, with the bounds it proves.
  float Finish(MemoryData& record) const {
    if (own) {
      record.upperBound = best;
      if (best > alpha) record.lowerBound = best;
      return best;
    }
    const float result = -best;
    record.lowerBound = result;
    if (result < beta) record.upperBound = result;
    return result;
  }
};

}  // namespace

LevelDepths DepthsOfLevel(int level) {
  // Level -> DEPTH, DEPTH_ENDGAME.
  static constexpr LevelDepths TABLE[12] = {{0, 1}, {0, 1}, {0, 1},  {1, 1},  {2, 2},  {3, 4},
                                            {4, 6}, {5, 8}, {6, 10}, {7, 12}, {8, 13}, {9, 14}};
  if (level >= 1 && level <= 12) return TABLE[level - 1];
  return {6, 12};
}

AISearch::AISearch(const WeightSource& weights, LevelDepths depths)
    : DEPTH(depths.depth), DEPTH_ENDGAME(depths.depthEndgame), evaluate(weights, board) {}

AISearch::AISearch(const std::string& filename)
    : AISearch(LoadWeightResource(filename), LevelDepths{6, 12}) {}
AISearch::AISearch(const std::string& filename, int level)
    : AISearch(LoadWeightResource(filename), DepthsOfLevel(level)) {}
AISearch::AISearch(const WeightSource& weights) : AISearch(weights, LevelDepths{6, 12}) {}
AISearch::AISearch(const WeightSource& weights, int level)
    : AISearch(weights, DepthsOfLevel(level)) {}

void AISearch::PutStone(int row, int col) {
  board.PutStone(row, col);
  if (board.TurnCount() == ALL_TURN - DEPTH_ENDGAME) board.InitBlankTable();
}

void AISearch::SetPosition(const std::array<Stone, 64>& squares, bool isBlackTurn) {
  board.SetPosition(squares, isBlackTurn);
  if (board.TurnCount() >= ALL_TURN - DEPTH_ENDGAME) board.InitBlankTable();
}

Position AISearch::Search() { return SearchImpl(false); }
Position AISearch::SearchR() { return SearchImpl(true); }

Position AISearch::SearchImpl(bool alwaysDriver) {
  currentMemory = Memory();
  currentMemory.SetLimit(memoryLimit_);
  nodes_ = 0;
  polls_ = 0;
  aborted_ = false;
  const int t = board.TurnCount();
  Position result;
  if (t < ALL_TURN - DEPTH_ENDGAME) {
    if (alwaysDriver || DEPTH > 2) {
      result = MemoryEnhancedTestDriver(DEPTH, 0.0f);
    } else {
      int put = -1;
      const float value = NegaAlpha(DEPTH, -MAX, MAX, put);
      if (!aborted_) EvaluateValue = value;
      result = Position(put / 8, put % 8);  // -1 gives (0, -1): no move chosen
    }
  } else if (t <= 58) {
    result = EndGameSolver();
  } else {
    const int s = board.GetMobilityLast();
    result = Position(s / 8, s % 8);
  }
  if (aborted_) throw SearchAborted();
  return result;
}

float AISearch::EvaluationAtEnd() const { return EndValue(board.BlackCount(), board.WhiteCount()); }

float AISearch::EndValue(int b, int w) const {
  if (b == 0) return AITurnIsBlack ? -64.0f : 64.0f;
  if (w == 0) return AITurnIsBlack ? 64.0f : -64.0f;
  return static_cast<float>(AITurnIsBlack ? b - w : w - b);
}

std::int64_t AISearch::HashFunction(const std::array<int, 8>& horizontal) {
  std::int64_t h = 0;
  for (int i = 0; i < 8; ++i) h = h * 17 + horizontal[i];
  return h;
}

bool AISearch::HasSynonym(const MemoryData& memoryData, const std::array<int, 8>& horizontal,
                          bool isBlackTurn) {
  for (int i = 0; i < 8; ++i) {
    if (memoryData.horizontal[i] != horizontal[i]) return true;
  }
  return memoryData.isBlackTurn != isBlackTurn;
}

// Stable bubble sort: descending at own nodes, ascending otherwise; equal
// scores keep their order.
void AISearch::OrderByScore(SquareList& moves, float* score, int n, bool descending) {
  for (int i = n - 1; i >= 1; --i) {
    for (int j = 0; j <= i - 1; ++j) {
      if (descending ? score[j] < score[j + 1] : score[j] > score[j + 1]) {
        std::swap(score[j], score[j + 1]);
        const int square = moves[j];
        moves.Set(j, moves[j + 1]);
        moves.Set(j + 1, square);
      }
    }
  }
}

// Fewest replies first: for k = n-1 .. 1, the largest count among 0..k (the
// highest position among equals) goes to k, and k's count takes its place.
void AISearch::OrderByReplies(SquareList& moves, int* count, int n) {
  for (int k = n - 1; k >= 1; --k) {
    int m = k;
    for (int i = k - 1; i >= 0; --i) {
      if (count[i] > count[m]) m = i;
    }
    const int square = moves[m];
    moves.Set(m, moves[k]);
    moves.Set(k, square);
    count[m] = count[k];
  }
}

// ---------------------------------------------------------------------------
// Plain fail-soft alpha-beta. Own nodes maximise; at opponent nodes the
// child value is tested against the node's bounds, then negated so that one
// running maximum serves both. Cut-offs are strict.

template <bool WITH_PUT>
float AISearch::NegaAlphaImpl(int depth, float alpha, float beta, int* put) {
  if constexpr (WITH_PUT) *put = -1;
  ++nodes_;
  if (Aborted()) return 0.0f;
  if (board.IsFinished()) return EvaluationAtEnd();
  if (depth == 0) return EvaluationAtMiddle();
  SquareList moves;
  board.GetMobilityInto(moves);
  NodeWindow w{alpha, beta, IsOwnNode()};
  for (int m : moves) {
    board.PutSquare(m);
    const float v = NegaAlphaImpl<false>(depth - 1, w.lo, w.hi, nullptr);
    board.Undo();
    if (aborted_) return 0.0f;
    if (w.Cuts(v, m)) return v;
  }
  if constexpr (WITH_PUT) *put = w.bestMove;
  return w.Value();
}

float AISearch::NegaAlpha(int depth, float alpha, float beta, int& put) {
  return NegaAlphaImpl<true>(depth, alpha, beta, &put);
}

float AISearch::NegaAlpha(int depth, float alpha, float beta) {
  return NegaAlphaImpl<false>(depth, alpha, beta, nullptr);
}

// ---------------------------------------------------------------------------
// Exact search without memory or ordering (five or fewer empty squares).

template <bool WITH_PUT>
float AISearch::EndGameSolverLastImpl(float alpha, float beta, int* put) {
  // With every empty square in the blank table (always, once the table was
  // built in the same game) the same procedure runs on copies of the line
  // indices; otherwise on the board itself.
  if (copyMake_ && board.BlankTableCoversAllEmpties()) {
    return EndGameSolverLastLines<WITH_PUT>(board.Lines(), alpha, beta, put);
  }
  if constexpr (WITH_PUT) *put = -1;
  ++nodes_;
  if (Aborted()) return 0.0f;
  if (board.IsFinished()) return EvaluationAtEnd();
  if (board.TurnCount() > 58) {
    // One empty square, which the side to move can play: score it unplayed.
    const int s = board.GetMobilityLast();
    const int c = board.FlipCount(s / 8, s % 8);
    const int n = board.BlackCount() + (board.IsBlackTurn() ? c + 1 : -c);
    return static_cast<float>(AITurnIsBlack ? 2 * n - 64 : 64 - 2 * n);
  }
  SquareList moves;
  board.GetMobilityFromBlankTableInto(moves);
  NodeWindow w{alpha, beta, IsOwnNode()};
  for (int m : moves) {
    board.PutSquare(m);
    const float v = EndGameSolverLastImpl<false>(w.lo, w.hi, nullptr);
    board.Undo();
    if (aborted_) return 0.0f;
    if (w.Cuts(v, m)) return v;
  }
  if constexpr (WITH_PUT) *put = w.bestMove;
  return w.Value();
}

// EndGameSolverLast on a LineState: the blank table is the set of empty
// squares, so its order is row-major and the last square is the only empty
// one. At two empty squares each child (one square left) is scored without
// playing the move; it is entered and counted as a node exactly as the
// recursive call would be, and gets the value that call returns.
template <bool WITH_PUT>
float AISearch::EndGameSolverLastLines(const Board::LineState& st, float alpha, float beta,
                                       int* put) {
  if constexpr (WITH_PUT) *put = -1;
  ++nodes_;
  if (Aborted()) return 0.0f;
  if (st.isFinished) return EndValue(st.blackCount, st.whiteCount);
  if (st.turnCount > 58) {
    const int s = std::countr_zero(st.empty);
    const int c = board.FlipCountIn(st, s);
    const int n = st.blackCount + (st.isBlackTurn ? c + 1 : -c);
    return static_cast<float>(AITurnIsBlack ? 2 * n - 64 : 64 - 2 * n);
  }
  const int k = st.isBlackTurn ? 0 : 1;
  NodeWindow w{alpha, beta, st.isBlackTurn == AITurnIsBlack};
  const bool twoLeft = st.turnCount == 58;
  for (std::uint64_t e = st.empty; e; e &= e - 1) {
    const int m = std::countr_zero(e);
    if (!board.IsLegalIn(st, k, m)) continue;
    float v;
    if (twoLeft) {
      ++nodes_;
      if (Aborted()) return 0.0f;
      const int last = std::countr_zero(st.empty & ~(std::uint64_t{1} << m));
      const Board::LastSquareChild c = board.AfterMoveWithOneLeft(st, m, last);
      if (c.finished) {
        v = EndValue(c.blackCount, c.whiteCount);
      } else {
        const int n = c.blackCount + (c.blackToMove ? c.flipsAtLast + 1 : -c.flipsAtLast);
        v = static_cast<float>(AITurnIsBlack ? 2 * n - 64 : 64 - 2 * n);
      }
    } else {
      Board::LineState child = st;
      board.PlayIn(child, m);
      v = EndGameSolverLastLines<false>(child, w.lo, w.hi, nullptr);
      if (aborted_) return 0.0f;
    }
    if (w.Cuts(v, m)) return v;
  }
  if constexpr (WITH_PUT) *put = w.bestMove;
  return w.Value();
}

float AISearch::EndGameSolverLast(float alpha, float beta, int& put) {
  return EndGameSolverLastImpl<true>(alpha, beta, &put);
}

float AISearch::EndGameSolverLast(float alpha, float beta) {
  return EndGameSolverLastImpl<false>(alpha, beta, nullptr);
}

// ---------------------------------------------------------------------------
// The memory nodes: NegaAlphaWithMemory (middle game, ordered by the static
// evaluation of each child) and EndGameSolver (ordered by the replies each
// move leaves the opponent, fewest first).
//
// The memory tests are strict (alpha > upperBound, beta < lowerBound): read
// as "alpha >= upperBound" / "beta <= lowerBound" together with the strict
// cut-offs, a stored bound equal to the window's edge counts as exact, and
// the endgame then returns wrong "exact" values in about 1% of 9-empty
// positions. Everything else is as the procedure is written.

template <typename Child>
float AISearch::MemoryChildren(const SquareList& moves, bool own, float alpha, float beta,
                               std::int64_t key, MemoryData& record, int& put, Child child) {
  NodeWindow window{alpha, beta, own};
  for (const int m : moves) {
    const float v = child(m, window.lo, window.hi);
    if (aborted_) return 0.0f;
    if (window.Cuts(v, m, record)) {
      currentMemory.Store(key, record);
      return v;
    }
  }
  const float result = window.Finish(record);
  currentMemory.Store(key, record);
  put = window.bestMove;
  return result;
}

template <bool ENDGAME>
float AISearch::MemorySearch(int depth, float alpha, float beta, int& put) {
  put = -1;
  if constexpr (ENDGAME) {
    // With every empty square in the blank table (always, once the table was
    // built earlier in the same game) the same procedure runs on copies of
    // the line indices; otherwise on the board itself.
    if (copyMake_ && board.BlankTableCoversAllEmpties()) {
      return EndGameSolverLines(board.Lines(), alpha, beta, put);
    }
    if (board.TurnCount() > 54) return EndGameSolverLastImpl<true>(alpha, beta, &put);
  } else {
    if (depth < DEPTH_ALPHABETA) return NegaAlphaImpl<false>(depth, alpha, beta, nullptr);
  }
  ++nodes_;
  if (Aborted()) return 0.0f;
  if (board.IsFinished()) return EvaluationAtEnd();

  const std::array<int, 8>& rows = board.Horizontal();
  const std::int64_t key = HashFunction(rows);
  const bool side = board.IsBlackTurn();
  MemoryData record;
  if (const auto known = ProbeMemory(key, rows, side, alpha, beta, record)) return *known;

  const bool own = IsOwnNode();
  SquareList moves;
  int n;
  if constexpr (ENDGAME) {
    n = board.GetMobilityFromBlankTableInto(moves);
    int count[SquareList::CAPACITY];
    for (int i = 0; i < n; ++i) count[i] = board.CountMobilityAfter(moves[i]);
    OrderByReplies(moves, count, n);
  } else {
    n = board.GetMobilityInto(moves);
    float score[SquareList::CAPACITY];
    for (int i = 0; i < n; ++i) {
      board.PutSquare(moves[i]);
      score[i] = EvaluationAtMiddle();
      board.Undo();
    }
    OrderByScore(moves, score, n, own);
  }

  return MemoryChildren(moves, own, alpha, beta, key, record, put, [&](int m, float lo, float hi) {
    board.PutSquare(m);
    int ignored;
    const float v = MemorySearch<ENDGAME>(depth - 1, lo, hi, ignored);
    board.Undo();
    return v;
  });
}

std::optional<float> AISearch::ProbeMemory(std::int64_t key, const std::array<int, 8>& rows,
                                           bool side, float& alpha, float& beta,
                                           MemoryData& record) {
  if (const MemoryData* stored = currentMemory.Find(key);
      stored && !HasSynonym(*stored, rows, side)) {
    const float upper = stored->upperBound, lower = stored->lowerBound;
    if (alpha > upper) return upper;
    if (beta < lower) return lower;
    if (upper == lower) return upper;
    alpha = std::max(alpha, lower);
    beta = std::min(beta, upper);
  }
  for (int i = 0; i < 8; ++i) record.horizontal[i] = static_cast<std::uint16_t>(rows[i]);
  record.isBlackTurn = side;
  return std::nullopt;
}

// EndGameSolver (alpha, beta, put) on a LineState whose empty squares are
// exactly the blank table: the same steps as MemorySearch<true>, each child
// a copy of the lines with the move played.
float AISearch::EndGameSolverLines(const Board::LineState& st, float alpha, float beta, int& put) {
  put = -1;
  if (st.turnCount > 54) return EndGameSolverLastLines<true>(st, alpha, beta, &put);
  ++nodes_;
  if (Aborted()) return 0.0f;
  if (st.isFinished) return EndValue(st.blackCount, st.whiteCount);

  const std::array<int, 8>& rows = st.horizontal;
  const std::int64_t key = HashFunction(rows);
  const bool side = st.isBlackTurn;
  MemoryData record;
  if (const auto known = ProbeMemory(key, rows, side, alpha, beta, record)) return *known;

  const int k = side ? 0 : 1;
  const bool own = side == AITurnIsBlack;
  SquareList moves;
  int count[SquareList::CAPACITY];
  for (std::uint64_t e = st.empty; e; e &= e - 1) {
    const int m = std::countr_zero(e);
    if (!board.IsLegalIn(st, k, m)) continue;
    // Replies: the opponent's moves, or the mover's when the opponent passes.
    Board::LineState after = st;
    board.PlayIn<false>(after, m);
    int n = board.CountLegalIn(after, 1 - k);
    if (n == 0) n = board.CountLegalIn(after, k);
    count[moves.size()] = n;
    moves.push_back(m);
  }
  const int n = moves.size();
  OrderByReplies(moves, count, n);

  return MemoryChildren(moves, own, alpha, beta, key, record, put, [&](int m, float lo, float hi) {
    Board::LineState child = st;
    board.PlayIn(child, m);
    int ignored;
    return EndGameSolverLines(child, lo, hi, ignored);
  });
}

float AISearch::NegaAlphaWithMemory(int depth, float alpha, float beta, int& put) {
  return MemorySearch<false>(depth, alpha, beta, put);
}

float AISearch::EndGameSolver(float alpha, float beta, int& put) {
  return MemorySearch<true>(0, alpha, beta, put);
}

// ---------------------------------------------------------------------------
// MTD(f): null windows (b - 1, b) until the bounds meet; the move is the one
// of the last pass whose root loop ran to its end.

template <bool ENDGAME>
Position AISearch::Driver(int depth, float f) {
  float lower = -MAX, upper = MAX, g = f;
  Position result(0, 0);
  float lastB = 0.0f, lastG = 0.0f;
  bool havePass = false;
  while (lower < upper) {
    const float b = (g == lower) ? g + 1.0f : g;
    int put = -1;
    g = MemorySearch<ENDGAME>(depth, b - 1.0f, b, put);
    if (aborted_) return result;
    if (put != -1) result = Position(put / 8, put % 8);
    if (g < b) {
      upper = g;
    } else {
      lower = g;
    }
    // Values of 2^24 and more make g + 1 == g: the same window would repeat
    // for ever. Sane weights never get there.
    if (havePass && b == lastB && g == lastG) break;
    lastB = b;
    lastG = g;
    havePass = true;
  }
  EvaluateValue = g;
  return result;
}

Position AISearch::MemoryEnhancedTestDriver(int depth, float f) { return Driver<false>(depth, f); }

Position AISearch::EndGameSolver() { return Driver<true>(0, 0.0f); }

}  // namespace reversi::ai
