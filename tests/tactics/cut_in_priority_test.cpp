/*
 * Checks how one candidate is picked from a list by integer priority and that the winner comes
 * back with its other fields intact. Candidates come from the CutIn helper, and a test either
 * keeps the default priorities or overwrites some before selecting. Selection needs a strictly
 * greater priority to replace the current best, which settles ties and leaves a zeroed record when
 * nothing beats the starting value.
 */
#include "tactics/cut_in_priority.h"

#include <gtest/gtest.h>

#include <limits>

namespace reversi::tactics {
namespace {

CutInInfo CutIn(Tactics t, Situation s = Situation::POSITIVE, bool large = false,
                Edge edge = Edge::NONE) {
  return {t, std::nullopt, large, s, edge};
}

TEST(CutInPriority, InitialPrioritiesAreTheTacticValues) {
  const CutInPriority priority;
  for (int t = 0; t < static_cast<int>(Tactics::COUNT); ++t) {
    EXPECT_EQ(priority.GetPriority(CutIn(static_cast<Tactics>(t))), t);
  }
  // COUNT and -3 lie outside the table, so the lookup answers -1, one below the lowest default of
  // 0.
  EXPECT_EQ(priority.GetPriority(CutIn(Tactics::COUNT)), -1);
  EXPECT_EQ(priority.GetPriority(CutIn(static_cast<Tactics>(-3))), -1);
}

TEST(CutInPriority, CornerBeatsOneAndDivide) {
  const CutInPriority priority;
  const std::vector<CutInInfo> list{CutIn(Tactics::ONE), CutIn(Tactics::DIVIDE),
                                    CutIn(Tactics::CORNER, Situation::POSITIVE, true)};
  const CutInInfo chosen = priority.SelectCutInByPriority(list);
  EXPECT_EQ(chosen.tactics, Tactics::CORNER);
  EXPECT_TRUE(chosen.isLarge);
  EXPECT_EQ(chosen.situation, Situation::POSITIVE);
}

TEST(CutInPriority, AnEdgeBeatsEverythingElseAndComesBackWhole) {
  const CutInPriority priority;
  CutInInfo wing = CutIn(Tactics::EDGE, Situation::NEGATIVE, false, Edge::WING);
  wing.emphasize = PositionList{{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}};
  const std::vector<CutInInfo> list{CutIn(Tactics::PUT_C, Situation::NEGATIVE), wing};
  EXPECT_EQ(priority.SelectCutInByPriority(list), wing);
}

TEST(CutInPriority, TiesGoToTheEarlierCandidate) {
  CutInPriority priority;
  // WALL precedes PULL in the list, so at 30 each WALL wins. EDGE is listed too, so its default
  // must not exceed 30.
  priority.priority.WALL = 30;
  priority.priority.PULL = 30;
  const std::vector<CutInInfo> list{CutIn(Tactics::ONE), CutIn(Tactics::WALL, Situation::NEGATIVE),
                                    CutIn(Tactics::PULL), CutIn(Tactics::EDGE)};
  EXPECT_EQ(priority.SelectCutInByPriority(list).tactics, Tactics::WALL);
  const std::vector<CutInInfo> twice{CutIn(Tactics::ONE, Situation::NEGATIVE),
                                     CutIn(Tactics::ONE, Situation::POSITIVE)};
  EXPECT_EQ(CutInPriority{}.SelectCutInByPriority(twice).situation, Situation::NEGATIVE);
}

TEST(CutInPriority, ConfiguredValuesDecide) {
  CutInPriority priority;
  priority.priority.ONE = 100;
  const std::vector<CutInInfo> list{CutIn(Tactics::CORNER), CutIn(Tactics::ONE)};
  EXPECT_EQ(priority.SelectCutInByPriority(list).tactics, Tactics::ONE);
}

TEST(CutInPriority, EmptyListGivesTheAllZeroRecord) {
  const CutInInfo chosen = CutInPriority{}.SelectCutInByPriority({});
  // These are the zero enumerators, so the result for an empty list looks like a ONE candidate; a
  // caller that cares must test for emptiness first.
  EXPECT_EQ(chosen.tactics, Tactics::ONE);
  EXPECT_FALSE(chosen.emphasize);
  EXPECT_FALSE(chosen.isLarge);
  EXPECT_EQ(chosen.situation, Situation::MIDDLE);
  EXPECT_EQ(chosen.edge, Edge::WING);
}

TEST(CutInPriority, AnUnknownTacticAloneIsStillChosen) {
  // 40 has no table entry and scores -1, yet it wins, so the scan has to start below -1.
  const std::vector<CutInInfo> list{CutIn(static_cast<Tactics>(40))};
  EXPECT_EQ(CutInPriority{}.SelectCutInByPriority(list).tactics, static_cast<Tactics>(40));
  CutInPriority lowest;
  // The minimum int equals the scan's start and cannot beat it. NEGATIVE tells this candidate from
  // the zero record, whose tactic is ONE too.
  lowest.priority.ONE = std::numeric_limits<int>::min();
  EXPECT_EQ(
      lowest.SelectCutInByPriority(std::vector<CutInInfo>{CutIn(Tactics::ONE, Situation::NEGATIVE)})
          .situation,
      Situation::MIDDLE);  // never strictly above the start: the all-zero record
}

}  // namespace
}  // namespace reversi::tactics
