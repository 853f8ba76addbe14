// One table of cases per tactic family: a small position that shows the
// tactic and positions that just miss it. Each case plays one legal move
// through both halves of the detection.
#include <gtest/gtest.h>

#include "probe.h"

namespace reversi::tactics {
namespace {

using namespace testing;

// Rows run from row 0 at the top, with X for black, O for white and a dot for an empty square. A
// Position is row then column from zero, so d4 is {3, 3}. The black flag names the side that makes
// the move.
struct TacticCase {
  const char* name;
  std::array<std::string_view, 8> rows;
  bool black;
  Position move;
  Tactics tactic;
  bool shows;
  // Left empty, this still asserts something: a tactic that shows must then emphasize no squares.
  // The order of the squares counts as well.
  std::vector<Position> emphasize = {};  // checked when the tactic shows
  // Stays NONE unless the case expects Tactics::EDGE, since other tactics are checked to carry no
  // edge shape.
  Edge edge = Edge::NONE;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TacticCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TacticCase& c, std::ostream* os) { *os << c.name; }

// Holds no state of its own; each case builds a fresh Probe from its rows, so cases cannot affect
// one another.
class TacticCases : public ::testing::TestWithParam<TacticCase> {};

TEST_P(TacticCases, ShowsOrMisses) {
  const TacticCase& c = GetParam();
  Probe probe(BoardOf(c.rows));
  const auto list = probe.Play(c.move, c.black);
  const CutInInfo* found = Find(list, c.tactic);
  // A mismatch in either direction ends the test here, with the candidates listed. Past this line
  // a null result can only mean an expected miss, so the early return below never hides a tactic
  // that should have shown.
  ASSERT_EQ(found != nullptr, c.shows) << "candidates: " << Describe(list);
  if (!found) return;
  // An edge tactic's situation and size depend on its shape, so only the shape is compared here
  // and EdgeCandidates checks the rest. The other tactics have one fixed look each, taken from
  // LookOf.
  if (c.tactic == Tactics::EDGE) {
    EXPECT_EQ(found->edge, c.edge);
  } else {
    EXPECT_EQ(found->edge, Edge::NONE);
    EXPECT_EQ(found->situation, LookOf(c.tactic).situation);
    EXPECT_EQ(found->isLarge, LookOf(c.tactic).isLarge);
  }
  EXPECT_EQ(Squares(found->emphasize), c.emphasize);
  // A tactic appears once per move.
  EXPECT_EQ(std::count(list.begin(), list.end(), *found), 1);
}

// GoogleTest accepts only letters, digits and underscores here, and the names must be unique
// within one instantiation. The prefix keeps repeated names apart, such as OnlyMove under both
// Margin and Specify.
std::string CaseName(const ::testing::TestParamInfo<TacticCase>& info) { return info.param.name; }

// clang-format off
// The starting position.
constexpr std::array<std::string_view, 8> START = {E, E, E, "...OX...", "...XO...", E, E, E};

// Black's d3 flips d4 against d5 and nothing else, which makes it ONE. In the last case {3, 5}
// runs left over two white discs to the black one at {3, 2}, so two flips rule the tactic out.
INSTANTIATE_TEST_SUITE_P(One, TacticCases, ::testing::Values(
    TacticCase{"FirstMoveFlipsOne", START, true, {2, 3}, Tactics::ONE, true},
    TacticCase{"FirstMoveIsNoDivide", START, true, {2, 3}, Tactics::DIVIDE, false},
    TacticCase{"FirstMoveIsNotForced", START, true, {2, 3}, Tactics::SPECIFY, false},
    TacticCase{"TwoFlipsAreNotOne", {E, E, E, "..XOO...", "...XX...", E, E, E}, true, {3, 5},
               Tactics::ONE, false}), CaseName);

// The move flips {3, 3} against {2, 3}. In the first case the flipped disc then has all eight
// neighbours occupied; in the second {4, 4} is empty, and that single gap is enough to miss.
INSTANTIATE_TEST_SUITE_P(Divide, TacticCases, ::testing::Values(
    TacticCase{"EnclosedDisc", {E, E, "..XXX...", "..XOX...", "..X.X...", E, E, E}, true, {4, 3},
               Tactics::DIVIDE, true},
    TacticCase{"DiscWithAnOpenNeighbour", {E, E, "..XXX...", "..XOX...", "..X.....", E, E, E},
               true, {4, 3}, Tactics::DIVIDE, false}), CaseName);

// Both showing cases flip a disc along the second line itself: {1, 4} on row 1, {4, 1} on column
// 1. The misses each break one condition: the disc flipped along the row lies on column 6, the
// flip runs down the column instead of along the row, or the move is on the X-square {1, 1}.
INSTANTIATE_TEST_SUITE_P(Middle, TacticCases, ::testing::Values(
    TacticCase{"SecondRow", {E, "....OX..", E, "...OX...", "...XO...", E, E, E}, true, {1, 3},
               Tactics::MIDDLE, true},
    TacticCase{"SecondColumn", {E, E, E, "...OX...", ".O.XO...", ".X......", E, E}, true, {3, 1},
               Tactics::MIDDLE, true},
    TacticCase{"FlipOnColumnSixOnly", {E, "......OX", E, "...OX...", "...XO...", E, E, E}, true,
               {1, 5}, Tactics::MIDDLE, false},
    TacticCase{"NoFlipOnTheRow", {E, E, "...O....", "...X....", E, E, E, E}, true, {1, 3},
               Tactics::MIDDLE, false},
    TacticCase{"XSquare", {E, "..OX....", E, E, E, E, E, E}, true, {1, 1}, Tactics::MIDDLE,
               false}), CaseName);

// The showing cases play onto an edge that is empty before the move, with the flip coming from the
// neighbouring inner line. One disc on that edge is enough to miss, whether it stands on a corner
// or elsewhere and whichever colour it has. A corner move counts as neither A nor C.
INSTANTIATE_TEST_SUITE_P(Put, TacticCases, ::testing::Values(
    TacticCase{"ATop", {E, "..O.....", "..X.....", E, E, E, E, E}, true, {0, 2}, Tactics::PUT_A,
               true},
    TacticCase{"ABottom", {E, E, E, E, E, ".....X..", ".....O..", E}, true, {7, 5},
               Tactics::PUT_A, true},
    TacticCase{"AWithACornerDisc", {".......X", "..O.....", "..X.....", E, E, E, E, E}, true,
               {0, 2}, Tactics::PUT_A, false},
    TacticCase{"AWithAnotherEdgeDisc", {".....O..", "..O.....", "..X.....", E, E, E, E, E}, true,
               {0, 2}, Tactics::PUT_A, false},
    TacticCase{"BLeft", {E, E, E, E, ".OX.....", E, E, E}, true, {4, 0}, Tactics::PUT_B, true},
    TacticCase{"BLeftWithACornerDisc", {E, E, E, E, ".OX.....", E, E, "O......."}, true, {4, 0},
               Tactics::PUT_B, false},
    TacticCase{"CRight", {E, E, E, E, E, E, ".....XO.", E}, true, {6, 7}, Tactics::PUT_C, true},
    TacticCase{"CornerIsNoC", {".OX.....", E, E, E, E, E, E, E}, true, {0, 0}, Tactics::PUT_C,
               false},
    TacticCase{"CornerIsNoA", {".OX.....", E, E, E, E, E, E, E}, true, {0, 0}, Tactics::PUT_A,
               false}), CaseName);

// The move lands next to a white disc that is alone on the edge, and the emphasis lists the move
// first, then that disc. CSquare does stand beside a lone white disc but misses because the move
// is on {0, 1}; NotBesideTheDisc leaves {0, 3} empty in between.
INSTANTIATE_TEST_SUITE_P(Follow, TacticCases, ::testing::Values(
    TacticCase{"BesideTheLoneDisc", {"...O....", "....O...", "....X...", E, E, E, E, E}, true,
               {0, 4}, Tactics::FOLLOW, true, {{0, 4}, {0, 3}}},
    TacticCase{"LeftEdge", {E, E, "O.......", ".OX.....", E, E, E, E}, true, {3, 0},
               Tactics::FOLLOW, true, {{3, 0}, {2, 0}}},
    TacticCase{"SecondDiscOnTheEdge", {"...O...X", "....O...", "....X...", E, E, E, E, E}, true,
               {0, 4}, Tactics::FOLLOW, false},
    TacticCase{"CSquare", {"..O.....", ".O......", ".X......", E, E, E, E, E}, true, {0, 1},
               Tactics::FOLLOW, false},
    TacticCase{"NotBesideTheDisc", {"..O.....", "....O...", "....X...", E, E, E, E, E}, true,
               {0, 4}, Tactics::FOLLOW, false}), CaseName);

// Before the move the edge holds just a white disc with a black one next to it, and black extends
// on the black side. The emphasis runs from the white disc to the move, so it goes leftwards in
// TowardTheRight: columns 5, 4, 3. A third disc on the edge, a white disc on the corner or one
// directly beside the move each make it miss.
INSTANTIATE_TEST_SUITE_P(Counter, TacticCases, ::testing::Values(
    TacticCase{"OpponentBeyondOwnDisc", {"..OX....", "....O...", "....X...", E, E, E, E, E}, true,
               {0, 4}, Tactics::COUNTER, true, {{0, 2}, {0, 3}, {0, 4}}},
    TacticCase{"TowardTheRight", {"....XO..", "...O....", "...X....", E, E, E, E, E}, true,
               {0, 3}, Tactics::COUNTER, true, {{0, 5}, {0, 4}, {0, 3}}},
    TacticCase{"OpponentRightBeside", {"...O..X.", "....O...", "....X...", E, E, E, E, E}, true,
               {0, 4}, Tactics::COUNTER, false},
    TacticCase{"OpponentOnTheCorner", {"OX......", "..O.....", "..X.....", E, E, E, E, E}, true,
               {0, 2}, Tactics::COUNTER, false},
    TacticCase{"ThreeDiscs", {"..OX...X", "....O...", "....X...", E, E, E, E, E}, true, {0, 4},
               Tactics::COUNTER, false}), CaseName);

// Black's d4 flips e4, and would flip the same after black's other move g8
// and white's only reply to it, h7 (which flips g6 against f5).
constexpr std::array<std::string_view, 8> MARGIN_BOARD = {
    "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX.OXXX",
    "XXXXXOXX", "XXXXXXXX", "XXXXXXX.", "XXXXXO.X"};
// Black's other move c8 leaves white without a reply and black with d4 alone.
constexpr std::array<std::string_view, 8> MARGIN_PASS_BOARD = {
    "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX.OXXX",
    "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XO..XXXX"};

// In the pass board the turn comes straight back to black, who then has to spend d4, so the move
// cannot be kept in reserve. OnlyMove misses because black has no other move to make first.
INSTANTIATE_TEST_SUITE_P(Margin, TacticCases, ::testing::Values(
    TacticCase{"SafeWhateverHappens", MARGIN_BOARD, true, {3, 3}, Tactics::MARGIN, true},
    TacticCase{"OpponentMustPassAndOneMoveIsLeft", MARGIN_PASS_BOARD, true, {3, 3},
               Tactics::MARGIN, false},
    TacticCase{"OnlyMove", {"XO......", E, E, E, E, E, E, E}, true, {0, 2}, Tactics::MARGIN,
               false}), CaseName);

// OnlyMove uses the same board and move as the Margin case of that name, so one legal move gives
// SPECIFY and not MARGIN. The starting position offers black four moves.
INSTANTIATE_TEST_SUITE_P(Specify, TacticCases, ::testing::Values(
    TacticCase{"OnlyMove", {"XO......", E, E, E, E, E, E, E}, true, {0, 2}, Tactics::SPECIFY,
               true},
    TacticCase{"FourMoves", START, true, {2, 3}, Tactics::SPECIFY, false}), CaseName);

// A single empty square d4 (black flips e4), beside regions a1-b1 (2) and f8-h8 (3).
constexpr std::array<std::string_view, 8> HOLES = {
    "..XXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX.OXXX",
    "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXX..."};

// EVEN needs d4 to be a single hole and also depends on the other empty regions: sizes 2 and 3
// show it, while 2 and 5, 3 alone or no other region do not. LAST shows with or without other
// regions, so one move on HOLES yields both. With c4 empty too, d4 belongs to a region of two and
// both tactics miss.
INSTANTIATE_TEST_SUITE_P(EvenAndLast, TacticCases, ::testing::Values(
    TacticCase{"EvenBesideTwoAndThree", HOLES, true, {3, 3}, Tactics::EVEN, true},
    TacticCase{"LastSingleSquare", HOLES, true, {3, 3}, Tactics::LAST, true},
    TacticCase{"EvenMissesARegionOfFive",
               {"..XXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX.OXXX", "XXXXXXXX", "XXXXXXXX",
                "XXXXXXXX", "XXX....."},
               true, {3, 3}, Tactics::EVEN, false},
    TacticCase{"EvenMissesOnlyOddRegions",
               {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX.OXXX", "XXXXXXXX", "XXXXXXXX",
                "XXXXXXXX", "XXXXX..."},
               true, {3, 3}, Tactics::EVEN, false},
    TacticCase{"EvenMissesWithoutOtherRegions",
               {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX.OXXX", "XXXXXXXX", "XXXXXXXX",
                "XXXXXXXX", "XXXXXXXX"},
               true, {3, 3}, Tactics::EVEN, false},
    TacticCase{"LastWithoutOtherRegions",
               {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXX.OXXX", "XXXXXXXX", "XXXXXXXX",
                "XXXXXXXX", "XXXXXXXX"},
               true, {3, 3}, Tactics::LAST, true},
    TacticCase{"EvenMissesAnEvenRegionOfItsOwn",
               {"..XXXXXX", "XXXXXXXX", "XXXXXXXX", "XX..OXXX", "XXXXXXXX", "XXXXXXXX",
                "XXXXXXXX", "XXXXX..."},
               true, {3, 3}, Tactics::EVEN, false},
    TacticCase{"LastMissesAnOpenNeighbour",
               {"..XXXXXX", "XXXXXXXX", "XXXXXXXX", "XX..OXXX", "XXXXXXXX", "XXXXXXXX",
                "XXXXXXXX", "XXXXX..."},
               true, {3, 3}, Tactics::LAST, false}), CaseName);

// The target is a lone white disc on the C-square at the far end of the edge: a move on column 2
// aims at column 6, and one on column 5 at column 1. The emphasis gives the move first, then the
// target. The near-side case has its white disc at {0, 1}, right beside the move.
INSTANTIATE_TEST_SUITE_P(AttackC, TacticCases, ::testing::Values(
    TacticCase{"TopNormal", {"......O.", "..O.....", "..X.....", E, E, E, E, E}, true, {0, 2},
               Tactics::ATTACK_C, true, {{0, 2}, {0, 6}}},
    TacticCase{"TopReversed", {".O......", ".....O..", ".....X..", E, E, E, E, E}, true, {0, 5},
               Tactics::ATTACK_C, true, {{0, 5}, {0, 1}}},
    TacticCase{"Left", {E, E, ".OX.....", E, E, E, "O.......", E}, true, {2, 0},
               Tactics::ATTACK_C, true, {{2, 0}, {6, 0}}},
    TacticCase{"CDiscNotAlone", {"......OX", "..O.....", "..X.....", E, E, E, E, E}, true,
               {0, 2}, Tactics::ATTACK_C, false},
    TacticCase{"CDiscOnTheNearSide", {".O......", "..O.....", "..X.....", E, E, E, E, E}, true,
               {0, 2}, Tactics::ATTACK_C, false},
    TacticCase{"OwnCDisc", {"......X.", "..O.....", "..X.....", E, E, E, E, E}, true, {0, 2},
               Tactics::ATTACK_C, false}), CaseName);

// Black takes one C-square of an edge while white holds the other. Unlike AttackC, the emphasis
// follows the edge and not the move: in Left the move is {6, 0}, yet {1, 0} comes first. A disc on
// a corner of that edge or a black disc on the other C-square makes it miss.
INSTANTIATE_TEST_SUITE_P(Twin, TacticCases, ::testing::Values(
    TacticCase{"Top", {"......O.", ".O......", ".X......", E, E, E, E, E}, true, {0, 1},
               Tactics::TWIN, true, {{0, 1}, {0, 6}}},
    TacticCase{"Left", {E, "O.......", E, E, E, E, ".OX.....", E}, true, {6, 0}, Tactics::TWIN,
               true, {{1, 0}, {6, 0}}},
    TacticCase{"CornerTaken", {"......OX", ".O......", ".X......", E, E, E, E, E}, true, {0, 1},
               Tactics::TWIN, false},
    TacticCase{"OwnDiscOnTheOtherC", {"......X.", ".O......", ".X......", E, E, E, E, E}, true,
               {0, 1}, Tactics::TWIN, false}), CaseName);

// The five white discs must leave their gap at the corner beside the X-square being played: a move
// on {1, 1} needs columns 2 to 6, one on {1, 6} needs columns 1 to 5. The emphasis starts with the
// move and then follows the wing away from that corner.
INSTANTIATE_TEST_SUITE_P(AttackWing, TacticCases, ::testing::Values(
    TacticCase{"TopWing", {"..OOOOO.", E, "..O.....", "...X....", E, E, E, E}, true, {1, 1},
               Tactics::ATTACK_WING, true, {{1, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}},
    TacticCase{"LeftWing", {E, E, "O.O.....", "O..X....", "O.......", "O.......", "O.......", E},
               true, {1, 1}, Tactics::ATTACK_WING, true,
               {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
    TacticCase{"MirroredTopWing", {".OOOOO..", E, ".....O..", "....X...", E, E, E, E}, true,
               {1, 6}, Tactics::ATTACK_WING, true, {{1, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}},
    TacticCase{"WingTowardTheOtherCorner", {".OOOOO..", E, "..O.....", "...X....", E, E, E, E},
               true, {1, 1}, Tactics::ATTACK_WING, false},
    TacticCase{"OwnWing", {"..XXXXX.", E, "..O.....", "...X....", E, E, E, E}, true, {1, 1},
               Tactics::ATTACK_WING, false}), CaseName);

// The X-square counts only while its corner is empty; in the second case even black's own disc on
// {0, 0} rules it out.
INSTANTIATE_TEST_SUITE_P(PutXAndCorner, TacticCases, ::testing::Values(
    TacticCase{"XBesideAnEmptyCorner", {E, E, "..O.....", "...X....", E, E, E, E}, true, {1, 1},
               Tactics::PUT_X, true},
    TacticCase{"XBesideATakenCorner", {"X.......", E, "..O.....", "...X....", E, E, E, E}, true,
               {1, 1}, Tactics::PUT_X, false},
    TacticCase{"Corner", {".OX.....", E, E, E, E, E, E, E}, true, {0, 0}, Tactics::CORNER, true},
    TacticCase{"CSquareIsNoCorner", {"..OX....", E, E, E, E, E, E, E}, true, {0, 1},
               Tactics::CORNER, false}), CaseName);

// After d3 black holds the 2x3 block d3-e5 alone; white's four discs are
// scattered, so black touches fewer empty squares (10) than white (26).
constexpr std::array<std::string_view, 8> DUMPLING_BOARD = {
    E, E, "..O.XO..", "...OX...", "...XX...", "..O..O..", E, E};

// The emphasis walks round the block from the move, down column 3 and back up column 4. In
// SecondGroup the lone disc on h8 breaks the single group. In the last case black does form one
// group, a row of six, but it touches 15 empty squares against 12 for white's 2x2 block.
INSTANTIATE_TEST_SUITE_P(Dumpling, TacticCases, ::testing::Values(
    TacticCase{"OneCompactGroup", DUMPLING_BOARD, true, {2, 3}, Tactics::DUMPLING, true,
               {{2, 3}, {3, 3}, {4, 3}, {4, 4}, {3, 4}, {2, 4}}},
    TacticCase{"SecondGroup", {E, E, "..O.XO..", "...OX...", "...XX...", "..O..O..", E, ".......X"},
               true, {2, 3}, Tactics::DUMPLING, false},
    TacticCase{"OpponentMoreCompact", {E, ".OO.....", ".OO.....", E, E, E, ".OXXXX..", E}, true,
               {6, 0}, Tactics::DUMPLING, false}), CaseName);

// The emphasis lists the move, then the wall to its left, then to its right. With "OXO.XXOO" the
// move flips {3, 2} and joins columns 1 to 5, one disc short of a wall, which also rules out PULL.
// AReplyElsewhere does build six, but white can answer at {6, 7}, flipping {6, 6} and leaving the
// wall alone.
INSTANTIATE_TEST_SUITE_P(WallAndPull, TacticCases, ::testing::Values(
    TacticCase{"SixDiscsFacingARow", WALL_BOARD, true, {3, 3}, Tactics::WALL, true,
               {{3, 3}, {3, 2}, {3, 1}, {3, 4}, {3, 5}, {3, 6}}},
    TacticCase{"FiveDiscs", {E, E, E, "OXO.XXOO", "OOOOOOOO", E, E, E}, true, {3, 3},
               Tactics::WALL, false},
    TacticCase{"EveryReplyBreaksTheWall", WALL_BOARD, true, {3, 3}, Tactics::PULL, true},
    TacticCase{"AReplyElsewhere", {E, E, E, "OXO.XXXO", "OOOOOOOO", E, ".....OX.", E}, true,
               {3, 3}, Tactics::PULL, false},
    TacticCase{"NoWallNoPull", {E, E, E, "OXO.XXOO", "OOOOOOOO", E, E, E}, true, {3, 3},
               Tactics::PULL, false}), CaseName);

// The flipped discs are anchored to black's corner at {0, 0}, so they can't be turned back. Four
// are enough and three are not. IntoTheCorner flips six, yet misses because the move itself takes
// the corner.
INSTANTIATE_TEST_SUITE_P(Rasp, TacticCases, ::testing::Values(
    TacticCase{"FourStableFlips", {"XOOOO...", E, E, E, E, E, E, E}, true, {0, 5}, Tactics::RASP,
               true},
    TacticCase{"ThreeStableFlips", {"XOOO....", E, E, E, E, E, E, E}, true, {0, 4},
               Tactics::RASP, false},
    TacticCase{"IntoTheCorner", {".OOOOOOX", E, E, E, E, E, E, E}, true, {0, 0}, Tactics::RASP,
               false}), CaseName);

// The line has to be exactly five discs long, as a sixth on {6, 6} makes it miss. The emphasis
// goes by rising column wherever the move stands, so RisingFive starts at {6, 1} although black
// played {4, 3}.
INSTANTIATE_TEST_SUITE_P(Line, TacticCases, ::testing::Values(
    TacticCase{"FallingFive", {E, ".X......", "..X.....", E, "....O...", ".....X..", E, E}, true,
               {3, 3}, Tactics::LINE, true, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    TacticCase{"RisingFive", {E, E, ".....X..", "....O...", E, "..X.....", ".X......", E}, true,
               {4, 3}, Tactics::LINE, true, {{6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}}},
    TacticCase{"SixOnTheDiagonal",
               {E, ".X......", "..X.....", E, "....O...", ".....X..", "......X.", E}, true,
               {3, 3}, Tactics::LINE, false}), CaseName);

// Black plays the X-square while white holds the C-square at the far end of one of the two edges
// meeting at that corner: {0, 6} along the top or {6, 0} down the left. The extra white disc on
// {4, 4} makes it miss, because white could then play {0, 0} at once, flipping the diagonal from
// {1, 1} to {3, 3}.
INSTANTIATE_TEST_SUITE_P(Stoner, TacticCases, ::testing::Values(
    TacticCase{"FirstTry", {"......O.", E, "..O.....", "...X....", E, E, E, E}, true, {1, 1},
               Tactics::STONER, true, {{1, 1}, {0, 6}}},
    TacticCase{"SecondTry", {E, E, "..O.....", "...X....", E, E, "O.......", E}, true, {1, 1},
               Tactics::STONER, true, {{1, 1}, {6, 0}}},
    TacticCase{"OpponentCanTakeTheCorner", {"......O.", E, "..O.....", "...X....", "....O...", E,
                                            E, E},
               true, {1, 1}, Tactics::STONER, false},
    TacticCase{"FarCornerTaken", {"......OX", E, "..O.....", "...X....", E, E, E, E}, true,
               {1, 1}, Tactics::STONER, false}), CaseName);

// The shapes are told apart by the run of discs after the move: six for MOUNT, five for WING, four
// for BLOCK. BOMB also spans four, but white has two discs between two black ones. A run reaching
// the corner, as in SevenDiscs, is no shape. In CornerMove the top row was complete beforehand and
// the move lies off it.
INSTANTIATE_TEST_SUITE_P(Edge, TacticCases, ::testing::Values(
    TacticCase{"Mount", {".XX.XXX.", "...O....", "...X....", E, E, E, E, E}, true, {0, 3},
               Tactics::EDGE, true, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, Edge::MOUNT},
    TacticCase{"Wing", {"..X.XXX.", "...O....", "...X....", E, E, E, E, E}, true, {0, 3},
               Tactics::EDGE, true, {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, Edge::WING},
    TacticCase{"Block", {"..X.XX..", "...O....", "...X....", E, E, E, E, E}, true, {0, 3},
               Tactics::EDGE, true, {{0, 2}, {0, 3}, {0, 4}, {0, 5}}, Edge::BLOCK},
    TacticCase{"Bomb", {"..X.OX..", "...X....", "...O....", E, E, E, E, E}, false, {0, 3},
               Tactics::EDGE, true, {{0, 2}, {0, 3}, {0, 4}, {0, 5}}, Edge::BOMB},
    TacticCase{"LeftWing", {E, "X.......", "X.......", ".OX.....", "X.......", "X.......", E, E},
               true, {3, 0}, Tactics::EDGE, true, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
               Edge::WING},
    TacticCase{"SevenDiscs", {".XX.XXXX", "...O....", "...X....", E, E, E, E, E}, true, {0, 3},
               Tactics::EDGE, false},
    TacticCase{"CornerMove", {".XXXXXX.", E, E, E, E, ".....X..", "......O.", E}, true, {7, 7},
               Tactics::EDGE, false}), CaseName);

// clang-format on

// The shapes' situation and size.
TEST(EdgeCandidates, SituationAndSizeByShape) {
  struct Shape {
    std::string_view top;
    Edge edge;
    Situation situation;
    bool isLarge;
  };
  // One board and move serve the three black shapes, as only the top row differs. Black's {0, 3}
  // flips {1, 3} against {2, 3} and fills the gap in that row.
  for (const Shape& s : {Shape{".XX.XXX.", Edge::MOUNT, Situation::POSITIVE, true},
                         Shape{"..X.XXX.", Edge::WING, Situation::NEGATIVE, false},
                         Shape{"..X.XX..", Edge::BLOCK, Situation::MIDDLE, false}}) {
    Probe probe(BoardOf({s.top, "...O....", "...X....", E, E, E, E, E}));
    const auto list = probe.Play(Position{0, 3}, true);
    const CutInInfo* edge = Find(list, Tactics::EDGE);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->edge, s.edge);
    EXPECT_EQ(edge->situation, s.situation);
    EXPECT_EQ(edge->isLarge, s.isLarge);
  }
  // The bomb is made by white, so the two discs under the move swap colours to keep it legal, and
  // it can't share the loop above.
  Probe bomb(BoardOf({"..X.OX..", "...X....", "...O....", E, E, E, E, E}));
  const auto bombList = bomb.Play(Position{0, 3}, false);
  const CutInInfo* edge = Find(bombList, Tactics::EDGE);
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->situation, Situation::MIDDLE);
  EXPECT_FALSE(edge->isLarge);
}

}  // namespace
}  // namespace reversi::tactics
