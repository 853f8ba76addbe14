#include "rules/perft.h"

#include <gtest/gtest.h>

#include "rules/notation.h"

namespace reversi {
namespace {

TEST(PerftTest, PublishedCountsFromTheStart) {
  const std::uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
  const Reversi start;
  for (int depth = 0; depth < 10; ++depth) {
    EXPECT_EQ(Perft(start.Own(true), start.Opponent(true), depth), expected[depth]) << depth;
  }
}

TEST(PerftTest, PassesCountAsPliesAndFinishedGamesAreLeaves) {
  // White to move has no move, black has exactly c1 and c3 (see the pass test
  // of the match); after c1 white passes again and black plays c3, which ends
  // the game.
  const auto setup =
      ParseBoardSetup("XO--------------XO---------------------------------------------- O");
  ASSERT_TRUE(setup);
  const Reversi& b = setup.value->board;
  EXPECT_EQ(Perft(b.Own(false), b.Opponent(false), 1), 1u);  // the pass
  EXPECT_EQ(Perft(b.Own(false), b.Opponent(false), 2), 2u);  // c1 or c3
  // pass, c1, pass, c3 (end) and pass, c3, pass, c1 (end): still two leaves
  // at every greater depth.
  EXPECT_EQ(Perft(b.Own(false), b.Opponent(false), 5), 2u);
  EXPECT_EQ(Perft(b.Own(false), b.Opponent(false), 12), 2u);
}

}  // namespace
}  // namespace reversi
