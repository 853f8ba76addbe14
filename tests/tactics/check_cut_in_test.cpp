// The detector's support operations, the order of its candidates, the state
// it carries from move to move and the stable-disc marks.
#include <gtest/gtest.h>

#include "probe.h"

namespace reversi::tactics {
namespace {

using namespace testing;

// ---- support operations

TEST(SupportOperations, SearchBlankBlockTakesTheEightConnectedRegion) {
  std::vector<Position> blank{{0, 0}, {0, 1}, {1, 2}, {3, 3}, {2, 3}};
  std::vector<Position> block;
  CheckCutIn::SearchBlankBlock(0, 0, blank, block);
  EXPECT_EQ(block, Squares({{0, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 3}}));
  EXPECT_TRUE(blank.empty());

  std::vector<Position> rest{{5, 5}};
  CheckCutIn::SearchBlankBlock(0, 0, rest, block);  // not among the blanks: nothing
  EXPECT_EQ(rest, Squares({{5, 5}}));
  EXPECT_EQ(block.size(), 5u);
}

TEST(SupportOperations, SearchBlankBlockVisitsStraightNeighboursFirst) {
  // From (1,1): up (0,1), then from there its own neighbours, before down (2,1).
  std::vector<Position> blank{{0, 1}, {0, 2}, {1, 1}, {2, 1}, {2, 0}};
  std::vector<Position> block;
  CheckCutIn::SearchBlankBlock(1, 1, blank, block);
  EXPECT_EQ(block, Squares({{1, 1}, {0, 1}, {0, 2}, {2, 1}, {2, 0}}));
}

TEST(SupportOperations, IncludeAndEqualPositions) {
  const std::vector<Position> a{{1, 2}, {3, 4}};
  EXPECT_TRUE(CheckCutIn::IncludePosition(3, 4, a));
  EXPECT_FALSE(CheckCutIn::IncludePosition(4, 3, a));
  EXPECT_FALSE(CheckCutIn::IncludePosition(1, 2, OptionalPositions{}));
  EXPECT_TRUE(CheckCutIn::IsEqualPositions(a, Squares({{1, 2}, {3, 4}})));
  EXPECT_FALSE(CheckCutIn::IsEqualPositions(a, Squares({{3, 4}, {1, 2}})));  // order counts
  EXPECT_FALSE(CheckCutIn::IsEqualPositions(a, Squares({{1, 2}})));
}

TEST(SupportOperations, IsSeparatedUsesStraightNeighbours) {
  EXPECT_FALSE(CheckCutIn::IsSeparated(Squares({{3, 1}, {3, 2}, {4, 2}, {5, 2}})));
  EXPECT_TRUE(CheckCutIn::IsSeparated(Squares({{3, 1}, {4, 2}})));  // diagonal only
  EXPECT_TRUE(CheckCutIn::IsSeparated(Squares({{0, 0}, {0, 1}, {0, 3}})));
  EXPECT_FALSE(CheckCutIn::IsSeparated(Squares({{6, 6}})));
}

TEST(SupportOperations, IntersectionKeepsTheFirstListsOrder) {
  EXPECT_EQ(Squares(CheckCutIn::GetIntersection(Squares({{1, 1}, {2, 2}, {3, 3}}),
                                                Squares({{3, 3}, {0, 0}, {1, 1}}))),
            Squares({{1, 1}, {3, 3}}));
  EXPECT_FALSE(CheckCutIn::GetIntersection(Squares({{1, 1}}), Squares({{2, 2}})));
  EXPECT_TRUE(CheckCutIn::HasIntersection(PositionList{{1, 1}, {2, 2}}, PositionList{{2, 2}}));
  EXPECT_FALSE(CheckCutIn::HasIntersection(PositionList{{1, 1}}, PositionList{{2, 2}}));
  EXPECT_FALSE(CheckCutIn::HasIntersection(std::nullopt, PositionList{{2, 2}}));
  EXPECT_FALSE(CheckCutIn::HasIntersection(PositionList{{2, 2}}, std::nullopt));
}

TEST(SupportOperations, SearchStoneWalksUpDownLeftRight) {
  // Black: c3 d3 d4 d5 c5 and b3; the diagonal e6 is not part of the group.
  Probe probe(BoardOf({E, E, ".XXX....", "...X....", "..XX....", "....X...", E, E}));
  std::vector<Position> group;
  probe.detector.SearchStone(3, 3, true, group);
  EXPECT_EQ(group, Squares({{3, 3}, {2, 3}, {2, 2}, {2, 1}, {4, 3}, {4, 2}}));
  std::vector<Position> none;
  probe.detector.SearchStone(3, 3, false, none);  // the start square is taken as it is
  EXPECT_EQ(none, Squares({{3, 3}}));
}

TEST(SupportOperations, SearchAroundListsTheRingInRowMajorOrder) {
  EXPECT_EQ(CheckCutIn::SearchAround(Squares({{0, 0}, {0, 1}})),
            Squares({{0, 2}, {1, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ(CheckCutIn::SearchAround(Squares({{4, 4}})).size(), 8u);
}

TEST(SupportOperations, SearchBlankSequenceStopsBesideOccupiedRingSquares) {
  // Black group a4-h4 ... a wall row; ring: row 3 (empty) and row 5, where a5 is white.
  Probe probe(BoardOf({E, E, E, "XXXXXXXX", "O.......", E, E, E}));
  std::vector<Position> group;
  probe.detector.SearchStone(3, 3, true, group);
  std::vector<Position> ring = CheckCutIn::SearchAround(group);
  ASSERT_EQ(ring.size(), 16u);
  std::vector<Position> chain;
  probe.detector.SearchBlankSequence(4, 3, ring, chain);
  // From d5 left to b5, which borders the white a5 and ends the growth there;
  // then right to h5.
  EXPECT_EQ(chain, Squares({{4, 3}, {4, 2}, {4, 1}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}));
  EXPECT_EQ(ring.size(), 9u);
  std::vector<Position> again;
  probe.detector.SearchBlankSequence(4, 3, ring, again);  // no longer in the ring
  EXPECT_TRUE(again.empty());
}

TEST(SupportOperations, IsNeighbor) {
  const std::vector<Position> p{{2, 2}, {2, 3}};
  EXPECT_TRUE(CheckCutIn::IsNeighbor(1, 1, p));
  EXPECT_TRUE(CheckCutIn::IsNeighbor(3, 4, p));
  EXPECT_FALSE(CheckCutIn::IsNeighbor(2, 2, p));  // among them
  EXPECT_FALSE(CheckCutIn::IsNeighbor(2, 5, p));
}

TEST(SupportOperations, SequenceInIndex) {
  Probe block(BoardOf({E, E, "..XX....", "..XX....", E, E, E, E}));
  EXPECT_TRUE(block.detector.IsSequenceInIndex(true));
  EXPECT_TRUE(block.detector.IsSequenceInIndex(false));  // no white disc at all
  Probe cup(BoardOf({E, E, "..X.X...", "..XXX...", E, E, E, E}));
  EXPECT_FALSE(cup.detector.IsSequenceInIndex(true));  // gap on row 2
  Probe diagonal(BoardOf({E, ".X......", "..O.....", "...X....", E, E, E, E}));
  EXPECT_FALSE(diagonal.detector.IsSequenceInIndex(true));  // gap on the falling diagonal
  Probe rising(BoardOf({E, E, E, E, "...X....", "..O.....", ".X......", E}));
  EXPECT_FALSE(rising.detector.IsSequenceInIndex(true));
  Probe corner(BoardOf({"X......X", E, E, E, E, E, E, "X......X"}));
  EXPECT_FALSE(corner.detector.IsSequenceInIndex(true));  // rows 0 and 7 have gaps
  Probe single(BoardOf({".......X", E, E, E, E, E, E, "X......."}));
  EXPECT_FALSE(single.detector.IsSequenceInIndex(true));  // the long rising diagonal
}

TEST(SupportOperations, CountOpeness) {
  const Reversi start;
  const ReversiIndex index(start);
  const CheckCutIn detector(start, index);
  EXPECT_EQ(detector.CountOpeness(true), 10);
  EXPECT_EQ(detector.CountOpeness(false), 10);
  Probe corner(BoardOf({"XO......", "OO......", E, E, E, E, E, E}));
  EXPECT_EQ(corner.detector.CountOpeness(true), 0);
  EXPECT_EQ(corner.detector.CountOpeness(false), 5);
}

TEST(SupportOperations, SquareNames) {
  EXPECT_TRUE(CheckCutIn::IsCorner(7, 0));
  EXPECT_FALSE(CheckCutIn::IsCorner(0, 1));
}

// ---- order of the candidates

TEST(CandidateOrder, BeforeTestsInTheirOrder) {
  Probe probe(BoardOf({"..XXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX.OXXX", "XXXXXXXX", "XXXXXXXX",
                       "XXXXXXXX", "XXXXX..."}));
  const auto list = probe.Play(Position{3, 3}, true);
  EXPECT_EQ(TacticsOf(list), (std::vector<Tactics>{Tactics::ONE, Tactics::DIVIDE, Tactics::SPECIFY,
                                                   Tactics::EVEN, Tactics::LAST}));
}

TEST(CandidateOrder, AfterTestsFollowTheBeforeTests) {
  Probe probe(BoardOf({E, E, E, "OXO.XXXO", "OOOOOOOO", E, E, E}));
  const auto list = probe.Play(Position{3, 3}, true);
  EXPECT_EQ(TacticsOf(list),
            (std::vector<Tactics>{Tactics::ONE, Tactics::DUMPLING, Tactics::WALL, Tactics::PULL}));
  EXPECT_EQ(probe.beforeCount, 1u);
  for (const CutInInfo& c : list) EXPECT_EQ(c.edge, Edge::NONE);
}

TEST(CandidateOrder, CornerMoveAlsoFlippingOne) {
  Probe probe(BoardOf({".OX.....", E, E, E, E, E, E, E}));
  const auto list = probe.Play(Position{0, 0}, true);
  ASSERT_EQ(TacticsOf(list),
            (std::vector<Tactics>{Tactics::ONE, Tactics::SPECIFY, Tactics::CORNER}));
  EXPECT_TRUE(list[2].isLarge);
  EXPECT_EQ(list[2].situation, Situation::POSITIVE);
}

// ---- BREAK and the opponent's wall

PositionList Row(int row, int from, int to) {
  PositionList list;
  for (int c = from; c <= to; ++c) list.push_back({row, c});
  return list;
}

TEST(Break, NoWallNoBreak) {
  Probe probe(Reversi{});
  OptionalPositions separator = PositionList{};
  EXPECT_FALSE(probe.detector.IsBreak(PositionList{{3, 3}}, true, separator));
  EXPECT_FALSE(separator);
}

TEST(Break, FlippingTheFourthDiscOfASixDiscWall) {
  Probe probe(Reversi{});
  probe.detector.whiteWall = Row(3, 1, 6);
  OptionalPositions separator;
  EXPECT_TRUE(probe.detector.IsBreak(PositionList{{2, 4}, {3, 4}}, true, separator));
  EXPECT_EQ(Squares(separator), Squares({{3, 4}}));
  EXPECT_FALSE(probe.detector.whiteWall);
}

TEST(Break, FlippingTheEndOfASevenDiscWallNarrowsIt) {
  Probe probe(Reversi{});
  probe.detector.whiteWall = Row(3, 0, 6);
  OptionalPositions separator;
  EXPECT_FALSE(probe.detector.IsBreak(PositionList{{3, 6}}, true, separator));
  EXPECT_FALSE(separator);
  EXPECT_EQ(probe.detector.whiteWall, Row(3, 0, 5));
}

TEST(Break, FlippingTheEndOfASixDiscWallClearsIt) {
  Probe probe(Reversi{});
  probe.detector.whiteWall = Row(3, 1, 6);
  OptionalPositions separator;
  EXPECT_FALSE(probe.detector.IsBreak(PositionList{{3, 1}}, true, separator));
  EXPECT_FALSE(probe.detector.whiteWall);
}

TEST(Break, FlippingTheWholeWall) {
  Probe probe(Reversi{});
  probe.detector.blackWall = Row(5, 0, 5);
  OptionalPositions separator;
  const PositionList flips{{5, 5}, {5, 4}, {5, 3}, {5, 2}, {5, 1}, {5, 0}};
  EXPECT_TRUE(probe.detector.IsBreak(flips, false, separator));
  EXPECT_EQ(separator, Row(5, 0, 5));  // in the wall's order
  EXPECT_FALSE(probe.detector.blackWall);
}

TEST(Break, AWallInTwoPartsBreaksWithNothingToEmphasise) {
  Probe probe(Reversi{});
  PositionList wall = Row(2, 0, 2);
  for (const Position& p : Row(4, 0, 2)) wall.push_back(p);
  probe.detector.whiteWall = wall;
  OptionalPositions separator = PositionList{};
  EXPECT_TRUE(probe.detector.IsBreak(PositionList{{6, 6}}, true, separator));
  EXPECT_FALSE(separator);
  EXPECT_FALSE(probe.detector.whiteWall);
}

TEST(Break, TheMoversOwnWallIsUntouched) {
  Probe probe(Reversi{});
  probe.detector.blackWall = Row(3, 1, 6);
  OptionalPositions separator;
  EXPECT_FALSE(probe.detector.IsBreak(PositionList{{3, 4}}, true, separator));
  EXPECT_EQ(probe.detector.blackWall, Row(3, 1, 6));
}

// ---- state carried from move to move

// Black's d4 records the wall b4-g4 (c4 flipped).
const PositionList BLACK_WALL{{3, 3}, {3, 2}, {3, 1}, {3, 4}, {3, 5}, {3, 6}};

TEST(CarriedState, WallRecordedThenBrokenByTheOpponent) {
  Probe probe(BoardOf(WALL_BOARD));
  probe.Play(Position{3, 3}, true);
  ASSERT_EQ(probe.detector.blackWall, BLACK_WALL);
  // White e3 flips e4, d4 and f4: the rest of the wall falls apart.
  const auto list = probe.Play(Position{2, 4}, false);
  const CutInInfo* breaking = Find(list, Tactics::BREAK);
  ASSERT_TRUE(breaking) << Describe(list);
  EXPECT_EQ(Squares(breaking->emphasize), Squares({{3, 3}, {3, 4}, {3, 5}}));
  EXPECT_EQ(breaking->situation, Situation::NEGATIVE);
  EXPECT_FALSE(probe.detector.blackWall);
}

TEST(CarriedState, WallNarrowedBelowSixIsForgotten) {
  Probe probe(BoardOf(WALL_BOARD));
  probe.Play(Position{3, 3}, true);
  // White a3 flips b4 only: five connected discs are left, too few for a wall.
  auto list = probe.Play(Position{2, 0}, false);
  EXPECT_FALSE(Find(list, Tactics::BREAK));
  EXPECT_EQ(probe.lastFlips, (PositionList{{3, 1}}));
  EXPECT_FALSE(probe.detector.blackWall);
  // So a later white move that cuts the row is no BREAK.
  list = probe.Play(Position{2, 4}, false);
  EXPECT_FALSE(Find(list, Tactics::BREAK));
}

TEST(CarriedState, PullReadsAWallRecordedEarlier) {
  // White's f7-g7 pair gives white a reply away from the wall at first.
  Probe probe(BoardOf({E, E, E, "OXO.XXXO", "OOOOOOOO", E, ".....OX.", "OX......"}));
  auto list = probe.Play(Position{3, 3}, true);
  ASSERT_TRUE(Find(list, Tactics::WALL));
  EXPECT_FALSE(Find(list, Tactics::PULL));  // white could answer c8 or h7
  // White c8 flips b8 and leaves the wall alone.
  list = probe.Play(Position{7, 2}, false);
  EXPECT_FALSE(Find(list, Tactics::BREAK));
  EXPECT_EQ(probe.detector.blackWall, BLACK_WALL);
  // Black e7 flips f7; now every white reply lies on row 3 and flips a wall disc.
  list = probe.Play(Position{6, 4}, true);
  EXPECT_FALSE(Find(list, Tactics::WALL));
  ASSERT_TRUE(Find(list, Tactics::PULL)) << Describe(list);
  EXPECT_EQ(probe.detector.blackWall, BLACK_WALL);
}

// Black's pair a1-b1; black b1 flips c1, and a1 later flips a2 and b2.
constexpr std::array<std::string_view, 8> PAIR_BOARD = {
    "..OXXXXX", "OOXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXO", "XXXXXXXX", "XXXXO..."};

TEST(CarriedState, RepeatWhenTheOpponentLeavesThePairAlone) {
  Probe probe(BoardOf(PAIR_BOARD));
  auto list = probe.Play(Position{0, 1}, true);
  EXPECT_FALSE(Find(list, Tactics::REPEAT));
  EXPECT_EQ(probe.detector.swindlePositionBlack, 0);
  EXPECT_EQ(probe.detector.swindlePositionWhite, -1);
  // White h8 flips h7; its region f8-h8 holds three squares.
  list = probe.Play(Position{7, 7}, false);
  EXPECT_EQ(probe.detector.swindlePositionWhite, -1);
  EXPECT_EQ(probe.detector.swindlePositionBlack, 0);
  list = probe.Play(Position{0, 0}, true);
  const CutInInfo* repeat = Find(list, Tactics::REPEAT);
  ASSERT_TRUE(repeat) << Describe(list);
  EXPECT_TRUE(repeat->isLarge);
  EXPECT_EQ(repeat->situation, Situation::POSITIVE);
  EXPECT_EQ(probe.detector.swindlePositionBlack, -1);
}

TEST(CarriedState, RepeatAlsoAfterAPass) {
  Probe probe(BoardOf(PAIR_BOARD));
  probe.Play(Position{0, 1}, true);
  const auto list = probe.Play(Position{0, 0}, true);  // as if white had passed
  EXPECT_TRUE(Find(list, Tactics::REPEAT));
}

TEST(CarriedState, APendingSquareIsForgottenAfterAnotherMove) {
  Probe probe(BoardOf(PAIR_BOARD));
  probe.Play(Position{0, 1}, true);
  // Black plays f8 instead (flipping e8); its region f8-h8 holds three squares.
  probe.Play(Position{7, 5}, true);
  EXPECT_EQ(probe.detector.swindlePositionBlack, -1);
  const auto list = probe.Play(Position{0, 0}, true);
  EXPECT_FALSE(Find(list, Tactics::REPEAT));
}

TEST(CarriedState, SwindleSquaresAreKeptPerSide) {
  Probe probe(BoardOf(PAIR_BOARD));
  probe.detector.swindlePositionWhite = 62;
  probe.Play(Position{0, 1}, true);
  EXPECT_EQ(probe.detector.swindlePositionWhite, 62);
  probe.detector.SetSwindlePosition(7, 5, false);  // f8 in a region of three
  EXPECT_EQ(probe.detector.swindlePositionWhite, -1);
  EXPECT_EQ(probe.detector.swindlePositionBlack, 0);
}

// ---- stable discs

TEST(StableDiscs, NoneAtFirst) {
  const Probe probe(Reversi{});
  EXPECT_FALSE(probe.detector.GetFixStonePositions());
  EXPECT_FALSE(probe.detector.IsFixStone(0, 0));
}

TEST(StableDiscs, AFullRowKeepsTheLimitAtEight) {
  Probe probe(BoardOf({"XXXXXXXX", "XXXXXXXO", "XXX.....", E, E, E, E, E}));
  probe.detector.SetFixStone();
  for (int c = 0; c < 8; ++c) EXPECT_TRUE(probe.detector.IsFixStone(0, c));
  for (int c = 0; c < 7; ++c) EXPECT_TRUE(probe.detector.IsFixStone(1, c)) << c;
  EXPECT_FALSE(probe.detector.IsFixStone(1, 7));
  // Row 1 ended at distance 7, so row 2 may hold up to 6; its run is 3.
  EXPECT_TRUE(probe.detector.IsFixStone(2, 2));
}

TEST(StableDiscs, EachRunAtMostOneShorterThanTheLast) {
  Probe probe(BoardOf({"XXXXO...", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", E, E, E, E}));
  probe.detector.SetFixStone();
  const auto marked = probe.detector.GetFixStonePositions();
  ASSERT_TRUE(marked);
  // Rows: 4, then at most 3, 2, 1. Columns: column 0 holds four black discs
  // (limit 3 after it), column 1 at most 3 ... The union, row-major:
  EXPECT_EQ(
      Squares(marked),
      Squares({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {3, 0}}));
}

TEST(StableDiscs, WhiteCornersToo) {
  Probe probe(BoardOf({E, E, E, E, E, E, "......OO", ".....OOO"}));
  probe.detector.SetFixStone();
  EXPECT_EQ(Squares(probe.detector.GetFixStonePositions()),
            Squares({{6, 6}, {6, 7}, {7, 5}, {7, 6}, {7, 7}}));
}

TEST(StableDiscs, MarksAreNeverRemoved) {
  Probe probe(BoardOf({"XXX.....", E, E, E, E, E, E, E}));
  probe.detector.SetFixStone();
  probe.board.SetStone(0, 1, Stone::WHITE);
  probe.detector.SetFixStone();
  EXPECT_TRUE(probe.detector.IsFixStone(0, 1));
  EXPECT_TRUE(probe.detector.IsFixStone(0, 2));
  EXPECT_THROW(probe.detector.IsFixStone(8, 0), OutOfBoardError);
}

TEST(StableDiscs, TheMarksIncludeTheMoveWhenRaspLooksAtThem) {
  Probe probe(BoardOf({"XOOOO...", E, E, E, E, E, E, E}));
  probe.Play(Position{0, 5}, true);
  EXPECT_EQ(Squares(probe.detector.GetFixStonePositions()),
            Squares({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
}

}  // namespace
}  // namespace reversi::tactics
