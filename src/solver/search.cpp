#include "solver/search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "solver/flips.h"
#include "solver/split.h"
#include "solver/stability.h"

namespace reversi::solver {
namespace {

constexpr Bits CORNERS = 0x8100000000000081ULL;
constexpr Bits X_SQUARES = 0x0042000000004200ULL;  // b2, g2, b7, g7
constexpr Bits C_SQUARES = 0x4281000000008142ULL;  // next to a corner on the edge
constexpr std::array<Bits, 4> QUADRANTS = {0x000000000f0f0f0fULL, 0x00000000f0f0f0f0ULL,
                                           0x0f0f0f0f00000000ULL, 0xf0f0f0f000000000ULL};

// Empty squares in odd-sized quadrants: playing there keeps the last move of
// a region (parity) and is tried first near the end.
Bits OddQuadrants(Bits empties) {
  Bits odd = 0;
  for (const Bits q : QUADRANTS) {
    if (std::popcount(empties & q) & 1) odd |= q;
  }
  return odd;
}

// The squares next to (and on) those of `b`.
Bits Neighbours(Bits b) {
  using bitboard::NOT_COL_A;
  using bitboard::NOT_COL_H;
  const Bits sides = ((b << 1) & NOT_COL_A) | ((b >> 1) & NOT_COL_H) | b;
  return sides | (sides << 8) | (sides >> 8);
}

// The squares around each square.
constexpr std::array<Bits, 64> MakeAround() {
  std::array<Bits, 64> around{};
  for (int sq = 0; sq < 64; ++sq) {
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        const int r = sq / 8 + dr, c = sq % 8 + dc;
        if ((dr || dc) && r >= 0 && r < 8 && c >= 0 && c < 8) around[sq] |= Bits{1} << (r * 8 + c);
      }
    }
  }
  return around;
}

// A move turns a disc over only next to an opponent's disc: a look-up
// before the flips.
constexpr std::array<Bits, 64> AROUND = MakeAround();

int Quadrant(int square) { return (square >> 2 & 1) | (square >> 4 & 2); }

// X- and C-squares next to an empty corner: they give the corner away. Once
// the corner is taken they are plain squares.
Bits Risky(Bits empties) { return Neighbours(empties & CORNERS) & (X_SQUARES | C_SQUARES); }

// Static preference of a square for ordering: corners first, risky X- and
// C-squares last.
int SquareBonus(Bits bit, Bits risky) {
  if (bit & CORNERS) return 24;
  if (bit & risky & X_SQUARES) return -24;
  if (bit & risky & C_SQUARES) return -8;
  return 0;
}

constexpr float EVALUATION_WEIGHT = 16.0f;

}  // namespace

Searcher::Searcher(Shared& shared) : shared_(shared), evaluator_(shared.evaluator) {}

bool Searcher::Stopped() const {
  if (shared_.abort.load(std::memory_order_relaxed)) return true;
  for (const SplitPoint* sp = chain; sp; sp = sp->parent) {
    if (sp->cutoff.load(std::memory_order_relaxed)) return true;
  }
  return false;
}

void Searcher::FlushNodes() {
  shared_.nodes.fetch_add(nodes_, std::memory_order_relaxed);
  nodes_ = 0;
}

int Searcher::Final(Bits own, Bits opp) const {
  const int o = std::popcount(own), p = std::popcount(opp);
  if (o == 0) return -64;
  if (p == 0) return 64;
  const int diff = o - p;
  if (!shared_.emptiesToWinner || diff == 0) return diff;
  const int empties = 64 - o - p;
  return diff > 0 ? diff + empties : diff - empties;
}

int Searcher::StabilityUpper(Bits own, Bits opp) {
  return 64 - 2 * std::popcount(StableDiscs(opp, own));
}

// One empty square: whoever can play it does; the board is then full.
int Searcher::Last1(Bits own, Bits opp, int square) {
  ++nodes_;
  const int n = std::popcount(own);
  if (const int f = LastFlipCount(own, square)) return 2 * (n + f + 1) - 64;
  if (const int f = LastFlipCount(opp, square)) return 2 * (n - f) - 64;
  return Final(own, opp);
}

// Two empty squares: each tried for the side to move, then for the opponent
// after a pass; the last square is scored directly.
int Searcher::Last2(Bits own, Bits opp, int beta, int a, int b) {
  ++nodes_;
  int best = -65;
  if (const Bits flips = AROUND[a] & opp ? FlipsOf(own, opp, a) : 0) {
    best = -Last1(opp ^ flips, own | flips | bitboard::Bit(a), b);
    if (best >= beta) return best;
  }
  if (const Bits flips = AROUND[b] & opp ? FlipsOf(own, opp, b) : 0) {
    best = std::max(best, -Last1(opp ^ flips, own | flips | bitboard::Bit(b), a));
  }
  if (best > -65) return best;
  // A pass: the opponent's choice is the lower value for the side to move.
  int worst = 65;
  if (const Bits flips = AROUND[a] & own ? FlipsOf(opp, own, a) : 0) {
    worst = Last1(own ^ flips, opp | flips | bitboard::Bit(a), b);
  }
  if (const Bits flips = AROUND[b] & own ? FlipsOf(opp, own, b) : 0) {
    worst = std::min(worst, Last1(own ^ flips, opp | flips | bitboard::Bit(b), a));
  }
  return worst < 65 ? worst : Final(own, opp);
}

// Three empty squares, in the order to try them.
int Searcher::Last3(Bits own, Bits opp, int alpha, int beta, const Squares3& sq, bool passed) {
  ++nodes_;
  int best = -65;
  for (int i = 0; i < 3; ++i) {
    if (!(AROUND[sq[i]] & opp)) continue;
    const Bits flips = FlipsOf(own, opp, sq[i]);
    if (!flips) continue;
    // The other two, in their order.
    const int a = sq[i == 0 ? 1 : 0], b = sq[i == 2 ? 1 : 2];
    const int v =
        -Last2(opp ^ flips, own | flips | bitboard::Bit(sq[i]), -std::max(alpha, best), a, b);
    if (v > best) {
      best = v;
      if (v >= beta) return v;
    }
  }
  if (best > -65) return best;
  if (passed) return Final(own, opp);
  return -Last3(opp, own, -beta, -alpha, sq, true);
}

// Three empty squares in parity order: one alone in its quadrant before a
// pair sharing one.
int Searcher::Last3(Bits own, Bits opp, int alpha, int beta, Bits empties) {
  const int x = std::countr_zero(empties);
  empties &= empties - 1;
  const int y = std::countr_zero(empties), z = std::countr_zero(empties & (empties - 1));
  const int qx = Quadrant(x), qy = Quadrant(y), qz = Quadrant(z);
  Squares3 order = {x, y, z};
  if (qx == qy && qx != qz) {
    order = {z, x, y};
  } else if (qx == qz && qx != qy) {
    order = {y, x, z};
  }
  return Last3(own, opp, alpha, beta, order, false);
}

// Four empty squares, those of odd quadrants first.
int Searcher::Last4(Bits own, Bits opp, int alpha, int beta, Bits empties, bool passed) {
  ++nodes_;
  std::array<int, 4> sq;
  int count = 0;
  const Bits odd = OddQuadrants(empties);
  for (const Bits group : {empties & odd, empties & ~odd}) {
    for (Bits g = group; g; g &= g - 1) sq[count++] = std::countr_zero(g);
  }
  int best = -65;
  for (const int s : sq) {
    if (!(AROUND[s] & opp)) continue;
    const Bits flips = FlipsOf(own, opp, s);
    if (!flips) continue;
    const Bits move = Bits{1} << s;
    const int v =
        -Last3(opp ^ flips, own | flips | move, -beta, -std::max(alpha, best), empties ^ move);
    if (v > best) {
      best = v;
      if (v >= beta) return v;
    }
  }
  if (best > -65) return best;
  if (passed) return Final(own, opp);
  return -Last4(opp, own, -beta, -alpha, empties, true);
}

int Searcher::Child(Bits own, Bits opp, int alpha, int beta, int empties) {
  return Child(own, opp, alpha, beta, empties,
               empties > SHALLOW_MAX ? bitboard::Mobility(own, opp) : 0);
}

int Searcher::Child(Bits own, Bits opp, int alpha, int beta, int empties, Bits moves) {
  if (empties > SHALLOW_MAX) return Ordered(own, opp, moves, alpha, beta, empties, nullptr);
  const Bits e = ~(own | opp);
  switch (empties) {
    case 0:
      return Final(own, opp);
    case 1:
      return Last1(own, opp, std::countr_zero(e));
    case 2:
      return Last2(own, opp, beta, std::countr_zero(e), std::countr_zero(e & (e - 1)));
    case 3:
      return Last3(own, opp, alpha, beta, e);
    default:
      return Shallow(own, opp, alpha, beta, e, empties, false);
  }
}

// The last few empties: no move generation, no table; X- and C-squares next
// to an empty corner last, odd quadrants first among the rest and among those.
int Searcher::Shallow(Bits own, Bits opp, int alpha, int beta, Bits empties, int n, bool passed) {
  ++nodes_;
  const Bits odd = OddQuadrants(empties);
  const Bits good = ~Risky(empties);
  // Only squares next to an opponent's disc can turn one over.
  const Bits near = empties & Neighbours(opp);
  const std::array<Bits, 4> groups = {near & odd & good, near & ~odd & good, near & odd & ~good,
                                      near & ~odd & ~good};
  int best = -65;
  for (const Bits group : groups) {
    for (Bits g = group; g; g &= g - 1) {
      const int sq = std::countr_zero(g);
      const Bits flips = FlipsOf(own, opp, sq);
      if (!flips) continue;
      const Bits move = Bits{1} << sq;
      const Bits nOwn = opp ^ flips, nOpp = own | flips | move;
      const int v =
          n == 5
              ? -Last4(nOwn, nOpp, -beta, -std::max(alpha, best), empties ^ move, false)
              : -Shallow(nOwn, nOpp, -beta, -std::max(alpha, best), empties ^ move, n - 1, false);
      if (v > best) {
        best = v;
        if (v >= beta) return v;
      }
    }
  }
  if (best > -65) return best;
  if (passed) return Final(own, opp);
  return -Shallow(opp, own, -beta, -alpha, empties, n, true);
}

int Searcher::MakeMoves(Bits own, Bits opp, Bits moves, int empties, Move* list) {
  const Bits odd = empties < 14 ? OddQuadrants(~(own | opp)) : 0;
  const Bits risky = Risky(~(own | opp));
  int count = 0;
  for (; moves; moves &= moves - 1) {
    const int sq = std::countr_zero(moves);
    const Bits bit = Bits{1} << sq;
    const Bits flips = FlipsOf(own, opp, sq);
    const Bits replies = bitboard::Mobility(opp ^ flips, own | flips | bit);
    int score =
        SquareBonus(bit, risky) - 64 * (std::popcount(replies) + std::popcount(replies & CORNERS));
    if (bit & odd) score += 16;
    if (evaluator_ && empties >= EVALUATE_MIN) {
      const int depth = empties >= SEARCH_ORDER_MIN ? 1 : 0;
      score -= static_cast<int>(EVALUATION_WEIGHT *
                                Estimate(opp ^ flips, own | flips | bit, depth, -1e9f, 1e9f));
    }
    list[count++] = {sq, flips, replies, score};
  }
  return count;
}

// A shallow alpha-beta over the evaluation, for the order of moves.
float Searcher::Estimate(Bits own, Bits opp, int depth, float alpha, float beta) {
  if (depth == 0) return evaluator_->Evaluate(own, opp);
  Bits moves = bitboard::Mobility(own, opp);
  if (!moves) return -Estimate(opp, own, depth - 1, -beta, -alpha);
  float best = -1e9f;
  for (; moves; moves &= moves - 1) {
    const int sq = std::countr_zero(moves);
    const Bits flips = FlipsOf(own, opp, sq);
    const float v = -Estimate(opp ^ flips, own | flips | (Bits{1} << sq), depth - 1, -beta,
                              -std::max(alpha, best));
    if (v > best) {
      best = v;
      if (v >= beta) break;
    }
  }
  return best;
}

int Searcher::Guess(Bits own, Bits opp) {
  if (!evaluator_) return 0;
  const float estimate = Estimate(own, opp, 2, -1e9f, 1e9f);
  return 2 * static_cast<int>(std::lround(std::clamp(estimate, -64.0f, 64.0f) / 2));
}

int Searcher::Root(Bits own, Bits opp, int alpha, int beta, int& best) {
  best = -1;
  const int empties = 64 - std::popcount(own | opp);
  return Ordered(own, opp, bitboard::Mobility(own, opp), alpha, beta, empties, &best);
}

int Searcher::Ordered(Bits own, Bits opp, Bits moves, int alpha, int beta, int empties,
                      int* bestOut) {
  ++nodes_;
  if (Stopped()) return 0;
  if (!moves) {
    const Bits replies = bitboard::Mobility(opp, own);
    if (!replies) return Final(own, opp);
    return -Ordered(opp, own, replies, -beta, -alpha, empties, nullptr);
  }
  // The root wants its move, so it takes only the table's move from above.
  const bool root = bestOut != nullptr;
  if (!root && alpha >= 64 - 2 * std::popcount(opp)) {
    const int upper = StabilityUpper(own, opp);
    if (upper <= alpha) return upper;
    beta = std::min(beta, upper);
  }
  TableEntry known;
  int ttMove = -1;
  Table& table = empties >= TABLE_MIN ? shared_.table : shared_.nearTable;
  const bool useTable = empties >= NEAR_TABLE_MIN;
  if (useTable && table.Probe(own, opp, known)) {
    ttMove = known.best;
    if (!root) {
      if (known.lower >= beta) return known.lower;
      if (known.upper <= alpha) return known.upper;
      if (known.lower == known.upper) return known.lower;
      alpha = std::max(alpha, known.lower);
      beta = std::min(beta, known.upper);
    } else {
      known = {};
    }
  } else {
    known = {};
  }

  const int alpha0 = alpha;
  int best = -65, bestSq = -1, searched = 0;
  // The table's move first: when it cuts off, the others are never generated.
  const Bits ttBit = ttMove >= 0 ? moves & (Bits{1} << ttMove) : 0;
  if (ttBit) {
    const Bits flips = FlipsOf(own, opp, ttMove);
    best = -Child(opp ^ flips, own | flips | ttBit, -beta, -alpha, empties - 1);
    if (Stopped()) return 0;
    bestSq = ttMove;
    searched = 1;
    alpha = std::max(alpha, best);
  }
  if (best < beta && (moves & ~ttBit)) {
    std::array<Move, 32> list;
    const int count = MakeMoves(own, opp, moves & ~ttBit, empties, list.data());
    if (!root && empties >= ETC_MIN) {
      for (int i = 0; i < count; ++i) {
        const Bits bit = Bits{1} << list[i].square;
        TableEntry child;
        if (shared_.table.Probe(opp ^ list[i].flips, own | list[i].flips | bit, child) &&
            -child.upper >= beta) {
          return -child.upper;
        }
      }
    }
    for (int i = 0; i < count; ++i) {
      if (searched > 0 && beta - alpha == 1 && empties >= SPLIT_MIN && count - i >= 2 &&
          shared_.pool && shared_.pool->HasIdle()) {
        std::sort(list.begin() + i, list.begin() + count,
                  [](const Move& a, const Move& b) { return a.score > b.score; });
        shared_.pool->Split(*this,
                            {chain, own, opp, alpha, beta, empties, list.data() + i, count - i},
                            best, bestSq);
        if (Stopped()) return 0;
        break;
      }
      std::swap(list[i],
                *std::max_element(list.begin() + i, list.begin() + count,
                                  [](const Move& a, const Move& b) { return a.score < b.score; }));
      const Move& m = list[i];
      const Bits nOwn = opp ^ m.flips, nOpp = own | m.flips | (Bits{1} << m.square);
      int v;
      if (searched == 0 || beta - alpha == 1) {
        v = -Child(nOwn, nOpp, -beta, -alpha, empties - 1, m.replies);
      } else {
        v = -Child(nOwn, nOpp, -alpha - 1, -alpha, empties - 1, m.replies);
        if (v > alpha && v < beta && !Stopped()) {
          v = -Child(nOwn, nOpp, -beta, -alpha, empties - 1, m.replies);
        }
      }
      if (Stopped()) return 0;
      ++searched;
      if (v > best) {
        best = v;
        bestSq = m.square;
        if (v >= beta) break;
        alpha = std::max(alpha, v);
      }
    }
  }
  if (useTable) {
    TableEntry e = known;
    e.empties = empties;
    e.best = bestSq;
    if (best >= beta) {
      e.lower = std::max(known.lower, best);
    } else if (best <= alpha0) {
      e.upper = std::min(known.upper, best);
    } else {
      e.lower = e.upper = best;
    }
    table.Store(own, opp, e);
  }
  if (bestOut) *bestOut = bestSq;
  return best;
}

}  // namespace reversi::solver
