// The bitboard symmetries against square-by-square mappings, and the
// canonical form's invariance.
#include "learning/board_symmetry.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

namespace reversi::learning {
namespace {

std::uint64_t MapSquares(std::uint64_t b, const std::function<int(int, int)>& to) {
  std::uint64_t out = 0;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (b >> (r * 8 + c) & 1) out |= std::uint64_t{1} << to(r, c);
    }
  }
  return out;
}

std::uint64_t Scatter(std::uint64_t seed) {
  std::uint64_t x = seed * 0x9e3779b97f4a7c15ULL + 1;
  x ^= x >> 29;
  return x * 0xbf58476d1ce4e5b9ULL;
}

TEST(BoardSymmetry, MatchesSquareMappings) {
  struct Case {
    const char* name;
    std::uint64_t (*fast)(std::uint64_t);
    std::function<int(int, int)> to;
  };
  const Case cases[] = {
      {"rows", FlipRows, [](int r, int c) { return (7 - r) * 8 + c; }},
      {"cols", MirrorCols, [](int r, int c) { return r * 8 + 7 - c; }},
      {"transpose", Transpose, [](int r, int c) { return c * 8 + r; }},
  };
  for (const Case& k : cases) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
      const std::uint64_t b = Scatter(seed);
      EXPECT_EQ(k.fast(b), MapSquares(b, k.to)) << k.name << " " << b;
    }
    for (int sq = 0; sq < 64; ++sq) {
      const std::uint64_t b = std::uint64_t{1} << sq;
      EXPECT_EQ(k.fast(b), MapSquares(b, k.to)) << k.name << " square " << sq;
    }
  }
}

TEST(BoardSymmetry, CanonicalIsTheSameForEveryImage) {
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    const std::uint64_t all = Scatter(seed);
    const DiscBoards d{all & Scatter(seed + 1000), all & ~Scatter(seed + 1000)};
    const DiscBoards c = Canonical(d);
    std::set<std::tuple<std::uint64_t, std::uint64_t>> images;
    for (int k = 0; k < 8; ++k) {
      const DiscBoards image = ApplySymmetry(d, k);
      images.insert({image.black, image.white});
      EXPECT_EQ(Canonical(image), c) << "seed " << seed << " symmetry " << k;
    }
    // A random board has no symmetry of its own: eight distinct images.
    EXPECT_EQ(images.size(), 8u) << seed;
  }
}

TEST(BoardSymmetry, StartingMovesFoldToOne) {
  // After f5, d6 ... the four first moves are images of each other.
  const DiscBoards start{(1ULL << 28) | (1ULL << 35), (1ULL << 27) | (1ULL << 36)};
  const int firstMoves[] = {19, 26, 37, 44};  // d3, c4, f5, e6
  std::set<std::tuple<std::uint64_t, std::uint64_t>> folded;
  for (int m : firstMoves) {
    DiscBoards d = start;
    d.black |= 1ULL << m;
    // The disc between the new one and the black disc beyond it turns.
    const int between = m == 19 ? 27 : m == 26 ? 27 : 36;
    d.white &= ~(1ULL << between);
    d.black |= 1ULL << between;
    const DiscBoards c = Canonical(d);
    folded.insert({c.black, c.white});
  }
  EXPECT_EQ(folded.size(), 1u);
}

}  // namespace
}  // namespace reversi::learning
