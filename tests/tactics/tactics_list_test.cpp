/*
 * Checks the history of shown tactics, a list without duplicates plus a cursor that starts at -1.
 * Adding an entry puts it at the end and moves the cursor there; stepping back and forth moves
 * only the cursor. The last three entries are read from the end of the list, newest first.
 */
#include "tactics/tactics_list.h"

#include <gtest/gtest.h>

namespace reversi::tactics {
namespace {

using Info = TacticsList::TacticsInfo;

// The step checks must be false here too, so that callers don't move a cursor that points at
// nothing.
TEST(TacticsList, EmptyAtFirst) {
  const TacticsList list;
  EXPECT_TRUE(list.isNullIndex());
  EXPECT_EQ(list.index, -1);
  EXPECT_FALSE(list.nextEnable());
  EXPECT_FALSE(list.previousEnable());
  EXPECT_FALSE(list.LastThree());
}

TEST(TacticsList, TheSamePairIsHeldOnce) {
  TacticsList list;
  list.Add(Tactics::WALL, Edge::NONE);
  list.Add(Tactics::WALL, Edge::NONE);
  ASSERT_EQ(list.listTactics.size(), 1u);
  EXPECT_EQ(list.index, 0);
  EXPECT_EQ(list.GetCurrentTacticsInfo(), (Info{Tactics::WALL, Edge::NONE}));
  EXPECT_FALSE(list.nextEnable());
  EXPECT_FALSE(list.previousEnable());
}

// Tactic and edge shape together identify an entry, so two EDGE entries with different shapes both
// stay.
TEST(TacticsList, EdgeShapesAreDifferentEntries) {
  TacticsList list;
  list.Add(Tactics::EDGE, Edge::WING);
  list.Add(Tactics::EDGE, Edge::MOUNT);
  EXPECT_EQ(list.listTactics.size(), 2u);
  EXPECT_FALSE(list.listTactics[0].isEqual(list.listTactics[1]));
  EXPECT_TRUE(list.listTactics[0].isEqual(Info{Tactics::EDGE, Edge::WING}));
}

// The older ONE is removed and not just skipped: four additions leave three entries, and the
// cursor ends on 2, not 3.
TEST(TacticsList, ARepeatedTacticMovesToTheEnd) {
  TacticsList list;
  list.Add(Tactics::ONE, Edge::NONE);
  list.Add(Tactics::CORNER, Edge::NONE);
  list.Add(Tactics::EDGE, Edge::BLOCK);
  list.Add(Tactics::ONE, Edge::NONE);
  EXPECT_EQ(list.listTactics, (std::vector<Info>{{Tactics::CORNER, Edge::NONE},
                                                 {Tactics::EDGE, Edge::BLOCK},
                                                 {Tactics::ONE, Edge::NONE}}));
  EXPECT_EQ(list.index, 2);
  EXPECT_EQ(*list.LastThree(), (std::vector<Info>{{Tactics::ONE, Edge::NONE},
                                                  {Tactics::EDGE, Edge::BLOCK},
                                                  {Tactics::CORNER, Edge::NONE}}));
}

// A shorter history gives what it has, here one entry. With five, PUT_A and PUT_B drop out.
TEST(TacticsList, LastThreeOfLongerAndShorterHistories) {
  TacticsList list;
  list.Add(Tactics::PUT_A, Edge::NONE);
  EXPECT_EQ(*list.LastThree(), (std::vector<Info>{{Tactics::PUT_A, Edge::NONE}}));
  for (Tactics t : {Tactics::PUT_B, Tactics::PUT_C, Tactics::PUT_X, Tactics::LINE}) {
    list.Add(t, Edge::NONE);
  }
  EXPECT_EQ(*list.LastThree(), (std::vector<Info>{{Tactics::LINE, Edge::NONE},
                                                  {Tactics::PUT_X, Edge::NONE},
                                                  {Tactics::PUT_C, Edge::NONE}}));
}

// The step methods return whether the cursor has reached the end it moves towards, not whether it
// moved.
TEST(TacticsList, Cursor) {
  TacticsList list;
  list.Add(Tactics::ONE, Edge::NONE);
  list.Add(Tactics::DIVIDE, Edge::NONE);
  list.Add(Tactics::WALL, Edge::NONE);
  EXPECT_TRUE(list.previousEnable());
  EXPECT_FALSE(list.previousIndex());  // from 2 to 1: not yet the first
  EXPECT_TRUE(list.previousIndex());   // from 1 to 0
  EXPECT_EQ(list.index, 0);
  EXPECT_FALSE(list.previousEnable());
  EXPECT_EQ(list.GetCurrentTacticsInfo().tactics, Tactics::ONE);
  EXPECT_EQ(list.GetNextTacticsInfo().tactics, Tactics::DIVIDE);
  EXPECT_FALSE(list.nextIndex());  // to 1
  EXPECT_EQ(list.GetPreviousTacticsInfo().tactics, Tactics::ONE);
  EXPECT_EQ(list.GetNextTacticsInfo().tactics, Tactics::WALL);
  EXPECT_TRUE(list.nextIndex());  // to 2, the last
  EXPECT_FALSE(list.nextEnable());
  // A new entry brings the cursor to it wherever it stood.
  list.previousIndex();
  // The cursor stood on 1 of three entries; the new one becomes the fourth, so it jumps to 3.
  list.Add(Tactics::LAST, Edge::NONE);
  EXPECT_EQ(list.index, 3);
}

// With two entries a single step forward already reaches the last one, so it returns true at once.
TEST(TacticsList, TwoEntriesCursorOnTheFirst) {
  TacticsList list;
  list.Add(Tactics::ONE, Edge::NONE);
  list.Add(Tactics::CORNER, Edge::NONE);
  list.previousIndex();
  EXPECT_TRUE(list.nextEnable());
  EXPECT_TRUE(list.nextIndex());
  EXPECT_FALSE(list.nextEnable());
}

}  // namespace
}  // namespace reversi::tactics
