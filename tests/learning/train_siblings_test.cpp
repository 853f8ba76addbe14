// Sibling groups: every group is the moves of its parent as the game's own
// board plays them, and the fit reads a group's values about its mean.
#include "learning/train_siblings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "ai/board.h"
#include "learning/train_fit.h"
#include "test_util.h"
#include "wthor_games.h"

namespace reversi::learning {
namespace {

using testing::RecordingJob;

using Member = std::tuple<std::uint64_t, std::uint64_t, bool, bool>;  // discs, black next, finished

// The positions after each move of `p`, by the game's board (its own move
// generation and pass rule), sorted.
std::vector<Member> ReferenceChildren(const TrainPosition& p, ai::Board& board) {
  board.SetPosition(SquaresOf(p.discs), p.blackToMove);
  std::vector<Member> children;
  const ai::OptionalSquares moves = board.GetMobility();
  for (int sq : moves ? *moves : ai::SquareList{}) {
    board.PutStone(sq / 8, sq % 8);
    const DiscBoards c = Canonical(DiscsOf(board));
    children.emplace_back(c.black, c.white, board.IsBlackTurn(), board.IsFinished());
    board.Undo();
  }
  std::sort(children.begin(), children.end());
  return children;
}

TEST(TrainSiblings, EveryGroupIsThePositionsAfterTheMovesOfOneParent) {
  RecordingJob rec;
  const TrainSet set = CollectPositions(testing::WthorGames({1981}), 5, 20, rec.job);
  SiblingSettings settings;
  settings.parents = 1LL << 40;  // all of them
  settings.minEmpties = 0;
  settings.maxEmpties = 58;
  const TrainSet groups = SiblingGroups(set, settings, rec.job);

  // The parents are every position of 1-59 empties with a move, in set order.
  auto board = std::make_unique<ai::Board>();
  std::vector<std::vector<Member>> expected;
  std::vector<bool> heldOut;
  for (const TrainPosition& p : set.positions) {
    if (p.finished || p.empties < 1 || p.empties > 59) continue;
    std::vector<Member> children = ReferenceChildren(p, *board);
    if (children.empty()) continue;
    expected.push_back(std::move(children));
    heldOut.push_back(p.heldOut);
  }
  ASSERT_EQ(groups.games.size(), expected.size());
  EXPECT_EQ(groups.gameHeldOut, heldOut);
  bool sawPass = false, sawFinished = false;
  for (std::size_t g = 0; g < expected.size(); ++g) {
    std::vector<Member> got;
    for (std::uint32_t i : GroupMembers(groups, g)) {
      const TrainPosition& c = groups.positions[i];
      got.emplace_back(c.discs.black, c.discs.white, c.blackToMove, c.finished);
      // A member is held out only when every group through it is.
      if (!groups.gameHeldOut[g]) {
        EXPECT_FALSE(c.heldOut);
      }
      if (c.finished) {
        EXPECT_EQ(c.kind, LabelKind::EXACT);
        EXPECT_EQ(c.target, FinalDifference(c.discs));
      }
      sawFinished = sawFinished || c.finished;
    }
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got, expected[g]) << "group " << g;
    const TrainPosition& first = groups.positions[GroupMembers(groups, g)[0]];
    for (const Member& m : got) {
      // After a move the other side is to move, unless it must pass.
      sawPass = sawPass || (!std::get<3>(m) && std::get<2>(m) != !first.blackToMove);
    }
  }
  // Each position once: the set stays sorted and free of repeats.
  for (std::size_t i = 1; i < groups.positions.size(); ++i) {
    const auto key = [](const TrainPosition& p) {
      return std::tie(p.discs.black, p.discs.white, p.blackToMove);
    };
    ASSERT_LT(key(groups.positions[i - 1]), key(groups.positions[i]));
  }
  EXPECT_TRUE(sawPass);
  EXPECT_TRUE(sawFinished);
}

TEST(TrainSiblings, ParentsAreSampledInTheirRange) {
  RecordingJob rec;
  const TrainSet set = CollectPositions(testing::WthorGames({1981}), 5, 20, rec.job);
  SiblingSettings settings;
  settings.parents = 300;
  settings.minEmpties = 20;
  settings.maxEmpties = 30;
  const TrainSet groups = SiblingGroups(set, settings, rec.job);
  EXPECT_NEAR(static_cast<double>(groups.games.size()), 300.0, 60.0);
  for (const TrainPosition& c : groups.positions) {
    EXPECT_GE(c.empties, 20);
    EXPECT_LE(c.empties, 30);
  }
  settings.seed = 2;
  EXPECT_NE(SiblingGroups(set, settings, rec.job).positions.size(), groups.positions.size());
}

// A group of three after one parent, with values `v`; `searched` false
// leaves the last member unlabelled.
TrainSet ThreeSiblings(std::array<float, 3> v, bool heldOut, bool searched = true) {
  TrainPosition parent;
  parent.discs = {(1ULL << 28) | (1ULL << 35), (1ULL << 27) | (1ULL << 36)};
  parent.empties = 60;
  parent.heldOut = heldOut;
  TrainSet set;
  set.positions.push_back(parent);
  RecordingJob rec;
  SiblingSettings all;
  all.parents = 1;
  all.maxEmpties = 59;
  TrainSet groups = SiblingGroups(set, all, rec.job);
  // The four first moves are one position folded; give the group distinct
  // members by hand.
  groups.positions.resize(3, groups.positions[0]);
  groups.positions[1].discs.black ^= 1ULL << 0;
  groups.positions[2].discs.white ^= 1ULL << 7;
  for (int i = 0; i < 3; ++i) {
    groups.positions[i].search = v[i];
    groups.games[0][i] = static_cast<std::uint32_t>(i);
  }
  groups.games[0][3] = NO_POSITION;
  if (!searched) groups.positions[2].search = std::numeric_limits<float>::quiet_NaN();
  return groups;
}

TEST(TrainSiblings, TheFitReadsAGroupAboutItsMean) {
  RecordingJob rec;
  {
    FitData data;
    AddSiblingGroups(data, ThreeSiblings({1, 2, 6}, false), rec.job);
    // Training groups come twice: as they are, then with colours exchanged.
    ASSERT_EQ(data.trainGroups[0].Count(), 2u);
    EXPECT_EQ(data.trainGroups[0].samples[1].target, 2);
    EXPECT_EQ(data.trainGroups[0].samples[4].target, -2);
    EXPECT_EQ(data.heldOutGroups[0].Count(), 0u);
  }
  {
    FitData data;
    AddSiblingGroups(data, ThreeSiblings({1, 2, 6}, false, false), rec.job);
    EXPECT_EQ(data.trainGroups[0].Count(), 0u);  // a member without a value
  }
  // Zero weights predict 0 for every member: the error is the values'
  // distance from their mean (3), whatever a constant added to them.
  const std::vector<float> zero(FILE_FLOATS, 0.0f);
  for (float shift : {0.0f, 40.0f}) {
    FitData data;
    AddSiblingGroups(data, ThreeSiblings({1 + shift, 2 + shift, 6 + shift}, true), rec.job);
    ASSERT_EQ(data.heldOutGroups[0].Count(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(SiblingErrors(data, zero, rec.job)[0]),
                    (2.0f + 1.0f + 3.0f) / 3.0f);
  }
}

}  // namespace
}  // namespace reversi::learning
