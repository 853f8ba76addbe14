/*
 * Plays the game by its plain rules on a 64-square grid, so that other code can be compared with
 * it. Move finding, playing and random games rest on one flip scan: a square is a legal move when
 * the scan returns discs, and playing it recolours them. The solvers share a pass rule: one pass
 * hands over the turn, a second in a row ends the game. One solver copies grids; the others hold
 * bitboards as mover and opponent and swap them at each ply, taking mobility and flips from the
 * bitboard helpers.
 */
#include "reference.h"

#include <algorithm>
#include <bit>

#include "rules/bitboard.h"

namespace reversi::ai::test {

Grid StartGrid() {
  Grid g{};
  g.fill(Stone::NONE);
  g[27] = Stone::WHITE;
  g[28] = Stone::BLACK;
  g[35] = Stone::BLACK;
  g[36] = Stone::WHITE;
  return g;
}

// Any value other than BLACK, NONE included, maps to BLACK, so callers must pass a colour.
Stone Opponent(Stone s) { return s == Stone::BLACK ? Stone::WHITE : Stone::BLACK; }

std::vector<int> RefFlips(const Grid& g, int square, Stone s) {
  static constexpr int DR[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
  static constexpr int DC[8] = {0, 0, -1, 1, -1, 1, 1, -1};
  std::vector<int> flips;
  if (g[square] != Stone::NONE) return flips;
  const int r0 = square / 8, c0 = square % 8;
  for (int d = 0; d < 8; ++d) {
    std::vector<int> run;
    int r = r0 + DR[d], c = c0 + DC[d];
    // Row and column are tested separately and before the grid is read. A bare square index would
    // let a run wrap from column 7 into the next row.
    while (r >= 0 && r < 8 && c >= 0 && c < 8 && g[r * 8 + c] == Opponent(s)) {
      run.push_back(r * 8 + c);
      r += DR[d];
      c += DC[d];
    }
    // The scan may also have stopped at the board edge or an empty square; then nothing is
    // enclosed and the run is dropped.
    if (!run.empty() && r >= 0 && r < 8 && c >= 0 && c < 8 && g[r * 8 + c] == s) {
      flips.insert(flips.end(), run.begin(), run.end());
    }
  }
  return flips;
}

std::vector<int> RefMoves(const Grid& g, Stone s) {
  std::vector<int> moves;
  for (int sq = 0; sq < 64; ++sq) {
    if (!RefFlips(g, sq, s).empty()) moves.push_back(sq);
  }
  return moves;
}

void RefPlay(Grid& g, int square, Stone s) {
  // The flip list is computed once, before the first disc changes, so recolouring g inside the
  // loop cannot disturb it.
  for (int f : RefFlips(g, square, s)) g[f] = s;
  g[square] = s;
}

int RefIndex(const Grid& g, const std::vector<int>& squares) {
  int index = 0;
  // Digits 1, 0, 2 give (1 * 3 + 0) * 3 + 2 = 11.
  for (int sq : squares) index = index * 3 + static_cast<int>(g[sq]);
  return index;
}

std::vector<int> RowSquares(int row) {
  std::vector<int> v;
  for (int c = 0; c < 8; ++c) v.push_back(row * 8 + c);
  return v;
}
std::vector<int> ColSquares(int col) {
  std::vector<int> v;
  for (int r = 0; r < 8; ++r) v.push_back(r * 8 + col);
  return v;
}
std::vector<int> UpDiagSquares(int i) {
  std::vector<int> v;
  for (int c = 0; c < 8; ++c) {
    // For i = 0 the squares are 16, 9 and 2; from column 3 on the row is negative and is skipped.
    const int r = i + 2 - c;
    if (r >= 0 && r < 8) v.push_back(r * 8 + c);
  }
  return v;
}
std::vector<int> DownDiagSquares(int i) {
  std::vector<int> v;
  for (int c = 0; c < 8; ++c) {
    // For i = 0 the row is c + 5, which gives squares 40, 49 and 58.
    const int r = c - (i - 5);
    if (r >= 0 && r < 8) v.push_back(r * 8 + c);
  }
  return v;
}

int RefFixCount(const Grid& g, Stone s) {
  // Walk each edge from both corners; mark the discs of s in the unbroken run.
  std::array<bool, 64> fixed{};
  const std::vector<std::vector<int>> edges = {RowSquares(0), RowSquares(7), ColSquares(0),
                                               ColSquares(7)};
  // Marking squares instead of adding up run lengths keeps a corner shared by two edges, or a full
  // edge walked from both ends, from being counted twice.
  for (const auto& edge : edges) {
    for (int i = 0; i < 8 && g[edge[i]] == s; ++i) fixed[edge[i]] = true;
    for (int i = 7; i >= 0 && g[edge[i]] == s; --i) fixed[edge[i]] = true;
  }
  return static_cast<int>(std::count(fixed.begin(), fixed.end(), true));
}

namespace {

int EndScore(const Grid& g, bool forBlack) {
  const int b = static_cast<int>(std::count(g.begin(), g.end(), Stone::BLACK));
  const int w = static_cast<int>(std::count(g.begin(), g.end(), Stone::WHITE));
  int diff;
  if (b == 0) {
    diff = -64;
  } else if (w == 0) {
    diff = 64;
  } else {
    diff = b - w;
  }
  return forBlack ? diff : -diff;
}

// Negamax-free plain minimax from `forBlack`'s view.
int Minimax(Grid& g, bool blackToMove, bool forBlack, bool passed) {
  const Stone s = blackToMove ? Stone::BLACK : Stone::WHITE;
  const std::vector<int> moves = RefMoves(g, s);
  if (moves.empty()) {
    if (passed) return EndScore(g, forBlack);
    return Minimax(g, !blackToMove, forBlack, true);
  }
  const bool maximise = blackToMove == forBlack;
  // Scores lie within -64 to 64, so the first move replaces this start value.
  int best = maximise ? -1000 : 1000;
  for (int m : moves) {
    Grid child = g;
    RefPlay(child, m, s);
    const int v = Minimax(child, !blackToMove, forBlack, false);
    best = maximise ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

}  // namespace

int RefExact(Grid g, bool blackToMove, bool forBlack) {
  return Minimax(g, blackToMove, forBlack, false);
}

namespace {

using bitboard::Bits;

// own holds the discs of the side to move, whichever colour that is.
void ToBits(const Grid& g, bool blackToMove, Bits& own, Bits& opp) {
  own = opp = 0;
  for (int sq = 0; sq < 64; ++sq) {
    const Stone mine = blackToMove ? Stone::BLACK : Stone::WHITE;
    if (g[sq] == mine)
      own |= bitboard::Bit(sq);
    else if (g[sq] != Stone::NONE)
      opp |= bitboard::Bit(sq);
  }
}

// Final score for the side owning `own`.
int BitsScore(Bits own, Bits opp, bool emptiesToWinner) {
  const int a = std::popcount(own), b = std::popcount(opp);
  if (emptiesToWinner) {
    // With 30 against 20 discs the 14 empties go to the winner: 30 - 20 + 14 = 24. A wiped-out
    // side needs no special case here, since a + (64 - a) is already 64.
    const int e = 64 - a - b;
    if (a > b) return a - b + e;
    if (a < b) return a - b - e;
    return 0;
  }
  if (a == 0) return -64;
  if (b == 0) return 64;
  return a - b;
}

int BitsMinimax(Bits own, Bits opp, bool passed) {
  Bits moves = bitboard::Mobility(own, opp);
  if (moves == 0) {
    if (passed) return BitsScore(own, opp, false);
    return -BitsMinimax(opp, own, true);
  }
  int best = -1000;
  // moves & (moves - 1) clears the lowest set bit, so squares are tried in ascending order.
  for (; moves; moves &= moves - 1) {
    const int sq = std::countr_zero(moves);
    const Bits flips = bitboard::Flips(own, opp, sq);
    // The flipped discs are a subset of opp, so the xor removes them. The child sees the sides
    // swapped, hence the negated result.
    best = std::max(best, -BitsMinimax(opp ^ flips, own | flips | bitboard::Bit(sq), false));
  }
  return best;
}

int BitsAlphaBeta(Bits own, Bits opp, int alpha, int beta, bool passed, bool emptiesToWinner) {
  Bits moves = bitboard::Mobility(own, opp);
  if (moves == 0) {
    if (passed) return BitsScore(own, opp, emptiesToWinner);
    return -BitsAlphaBeta(opp, own, -beta, -alpha, true, emptiesToWinner);
  }
  for (; moves; moves &= moves - 1) {
    const int sq = std::countr_zero(moves);
    const Bits flips = bitboard::Flips(own, opp, sq);
    const int v = -BitsAlphaBeta(opp ^ flips, own | flips | bitboard::Bit(sq), -beta, -alpha, false,
                                 emptiesToWinner);
    if (v >= beta) return v;
    alpha = std::max(alpha, v);
  }
  // When no move beats the incoming alpha, this is an upper bound and not the exact value.
  return alpha;
}

}  // namespace

int RefExactBits(const Grid& g, bool blackToMove, bool forBlack) {
  Bits own, opp;
  ToBits(g, blackToMove, own, opp);
  const int v = BitsMinimax(own, opp, false);
  // The minimax value belongs to the side to move, so it is negated when the other side's view is
  // wanted.
  return blackToMove == forBlack ? v : -v;
}

int RefSolve(const Grid& g, bool blackToMove, bool emptiesToWinner) {
  Bits own, opp;
  ToBits(g, blackToMove, own, opp);
  // Scores run from -64 to 64, so this window lies strictly outside them and the root value is
  // exact.
  return BitsAlphaBeta(own, opp, -65, 65, false, emptiesToWinner);
}

RandomGame PlayRandom(std::mt19937_64& rng, int moves) {
  RandomGame game;
  game.grid = StartGrid();
  for (int i = 0; i < moves; ++i) {
    Stone s = game.blackToMove ? Stone::BLACK : Stone::WHITE;
    std::vector<int> list = RefMoves(game.grid, s);
    // A pass switches the side within the same iteration and is not counted in played; two blocked
    // sides end the game early.
    if (list.empty()) {
      game.blackToMove = !game.blackToMove;
      s = Opponent(s);
      list = RefMoves(game.grid, s);
      if (list.empty()) {
        game.finished = true;
        return game;
      }
    }
    RefPlay(game.grid, list[rng() % list.size()], s);
    game.blackToMove = !game.blackToMove;
    ++game.played;
  }
  // The side to move must have a move unless the game is over.
  const Stone s = game.blackToMove ? Stone::BLACK : Stone::WHITE;
  if (RefMoves(game.grid, s).empty()) {
    if (RefMoves(game.grid, Opponent(s)).empty()) {
      game.finished = true;
    } else {
      game.blackToMove = !game.blackToMove;
    }
  }
  return game;
}

Grid GridOf(const Board& b) {
  Grid g{};
  for (int sq = 0; sq < 64; ++sq) g[sq] = b.GetStone(sq / 8, sq % 8);
  return g;
}

Grid ParseRows(const std::string& rows) {
  Grid g{};
  int sq = 0;
  for (char c : rows) {
    // Other characters, such as the slash between rows, are skipped without advancing sq.
    if (c == 'X')
      g[sq++] = Stone::BLACK;
    else if (c == 'O')
      g[sq++] = Stone::WHITE;
    else if (c == '.' || c == '-')
      g[sq++] = Stone::NONE;
  }
  return g;
}

std::string GridText(const Grid& g) {
  std::string s;
  for (int sq = 0; sq < 64; ++sq) {
    s += g[sq] == Stone::BLACK ? 'X' : g[sq] == Stone::WHITE ? 'O' : '.';
    if (sq % 8 == 7 && sq != 63) s += '/';
  }
  return s;
}

}  // namespace reversi::ai::test
