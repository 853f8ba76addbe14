#include "tactics/tactics_session.h"

#include <gtest/gtest.h>

#include "probe.h"

namespace reversi::tactics {
namespace {

using namespace testing;

TEST(TacticsSession, FirstMove) {
  Match match;
  TacticsSession session(match);
  const auto move = session.PlayMove(2, 3);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->square, Position(2, 3));
  EXPECT_TRUE(move->isBlack);
  EXPECT_EQ(move->flips, (PositionList{{3, 3}}));
  EXPECT_EQ(TacticsOf(move->candidates), std::vector<Tactics>{Tactics::ONE});
  ASSERT_TRUE(move->chosen);
  EXPECT_EQ(move->chosen->tactics, Tactics::ONE);
  EXPECT_FALSE(move->fixStones);
  // The move is on the board and the counters; the turn is left to the caller.
  EXPECT_EQ(match.reversi.GetStone(3, 3), Stone::BLACK);
  EXPECT_EQ(match.countBlack, 4);
  EXPECT_EQ(match.countWhite, 1);
  EXPECT_TRUE(match.isBlackTurn);
  EXPECT_EQ(session.indexes().vertical[3], 243 + 81 + 27);
  EXPECT_EQ(session.tacticsList().listTactics,
            (std::vector<TacticsList::TacticsInfo>{{Tactics::ONE, Edge::NONE}}));
}

TEST(TacticsSession, AnIllegalMoveChangesNothing) {
  Match match;
  TacticsSession session(match);
  EXPECT_FALSE(session.PlayMove(0, 0));
  EXPECT_FALSE(session.PlayMove(3, 3));  // occupied
  EXPECT_EQ(match.countBlack, 2);
  EXPECT_TRUE(session.tacticsList().isNullIndex());
}

TEST(TacticsSession, TheCallerMayRecordTheChoiceItself) {
  Match match;
  TacticsSession session(match);
  const auto move = session.PlayMove(2, 3, false);
  ASSERT_TRUE(move && move->chosen);
  EXPECT_TRUE(session.tacticsList().isNullIndex());
}

TEST(TacticsSession, NothingRecognised) {
  // After f5 f6 e6, white's f4 flips f5 and e4: two discs with open
  // neighbours, white's five discs in one group but with e5 black between d4
  // and f6 on their diagonal.
  Match match;
  TacticsSession session(match);
  for (const char* square : {"f5", "f6", "e6"}) {
    const Position p = *ParseSquare(square);
    ASSERT_TRUE(session.PlayMove(p.row, p.col));
    match.DecideNextTurn();
  }
  const auto move = session.PlayMove(3, 5);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->flips, (PositionList{{4, 5}, {3, 4}}));
  EXPECT_TRUE(move->candidates.empty()) << Describe(move->candidates);
  EXPECT_FALSE(move->chosen);
  EXPECT_EQ(session.tacticsList().listTactics.size(), 1u);  // ONE from the first moves
}

TEST(TacticsSession, StableDiscsOfAGivenPositionAppearAfterTheFirstMove) {
  Match match(MatchMode{}, BoardOf({"XXO.....", E, E, "...OX...", "...XO...", E, E, E}), true);
  TacticsSession session(match);
  EXPECT_FALSE(session.checkCutIn().GetFixStonePositions());
  EXPECT_EQ(match.GetTurnCount(), 3);
  const auto move = session.PlayMove(0, 3);
  ASSERT_TRUE(move);
  EXPECT_EQ(Squares(move->fixStones), Squares({{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
  ASSERT_TRUE(move->chosen);
}

// The session does what the match controller does around each move: the
// same candidates, choices, walls and history as the steps made by hand.
TEST(TacticsSession, MatchesTheStepsMadeByHandOnRandomGames) {
  std::mt19937_64 rng(11);
  for (int game = 0; game < 200; ++game) {
    Match match;
    TacticsSession session(match);
    Probe hand(Reversi{});
    CutInPriority priority;
    TacticsList history;
    while (!match.isFinished) {
      const auto legal = match.reversi.GetMobilityPositions(match.isBlackTurn);
      const Position p = (*legal)[rng() % legal->size()];
      const bool black = match.isBlackTurn;
      const auto move = session.PlayMove(p.row, p.col);
      ASSERT_TRUE(move);
      const auto list = hand.Play(p, black);
      ASSERT_EQ(move->candidates, list);
      if (!list.empty()) {
        const CutInInfo chosen = priority.SelectCutInByPriority(list);
        ASSERT_EQ(move->chosen, chosen);
        history.Add(chosen.tactics, chosen.edge);
      } else {
        ASSERT_FALSE(move->chosen);
      }
      ASSERT_EQ(move->fixStones, hand.detector.GetFixStonePositions());
      ASSERT_EQ(session.checkCutIn().blackWall, hand.detector.blackWall);
      ASSERT_EQ(session.checkCutIn().whiteWall, hand.detector.whiteWall);
      ASSERT_EQ(session.checkCutIn().swindlePositionBlack, hand.detector.swindlePositionBlack);
      ASSERT_EQ(session.checkCutIn().swindlePositionWhite, hand.detector.swindlePositionWhite);
      match.DecideNextTurn();
    }
    ASSERT_EQ(session.tacticsList().listTactics, history.listTactics);
    ASSERT_EQ(match.reversi.Own(true), hand.board.Own(true));
  }
}

}  // namespace
}  // namespace reversi::tactics
