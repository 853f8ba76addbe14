// The detector's mask-based tests answer exactly as their literal versions,
// on every move of a year of real games and on random games.
#include <gtest/gtest.h>

#include "boards.h"
#include "reference_detector.h"
#include "rules/match.h"
#include "rules/notation.h"
#include "rules/wthor.h"
#include "tactics/check_cut_in.h"

namespace reversi::tactics {
namespace {

using namespace testing;

bool Has(const std::vector<CutInInfo>& list, Tactics t) {
  return std::any_of(list.begin(), list.end(), [&](const CutInInfo& c) { return c.tactics == t; });
}

// Plays a game move by move, checking every costly test against its literal version.
void CheckGame(const std::vector<Position>& moves, const std::string& label) {
  Match match;
  // Index and detector are built once and follow match.reversi through the game, so state such as
  // recorded walls carries over from move to move.
  ReversiIndex index(match.reversi);
  CheckCutIn detector(match.reversi, index);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE(label + " move " + std::to_string(i + 1) + " " + SquareName(moves[i]));
    // Move lists hold no entry for a pass, so a side without a legal move hands the turn over
    // here.
    if (!match.reversi.GetMobilityPositions(match.isBlackTurn)) match.isBlackTurn ^= true;
    const Position m = moves[i];
    const bool black = match.isBlackTurn;
    const auto flips = match.AcceptableFlips(m.row, m.col);
    ASSERT_TRUE(flips);
    // The copy keeps the position before the move, which is what the margin, even, divide and
    // swindle references need.
    const Reversi before = match.reversi;
    ASSERT_EQ(detector.IsMargin(m.row, m.col, black, *flips),
              ReferenceIsMargin(before, m.row, m.col, black, *flips));
    ASSERT_EQ(detector.IsEven(m.row, m.col, 0), ReferenceIsEven(before, m.row, m.col));
    ASSERT_EQ(detector.IsDivide(m.row, m.col, *flips),
              ReferenceIsDivide(before, m.row, m.col, *flips));
    std::vector<CutInInfo> list;
    detector.CheckCutInBeforeUpdate(m.row, m.col, black, *flips, list, match.GetTurnCount());
    // The mover's pending square is filled in by CheckCutInBeforeUpdate, so it can be compared
    // only after that call.
    ASSERT_EQ(black ? detector.swindlePositionBlack : detector.swindlePositionWhite,
              ReferenceSwindleSquare(before, m.row, m.col));

    match.ApplyMove(m.row, m.col, *flips);
    // The index must be recomputed from the changed board before the second half of the detection
    // runs.
    index.SetIndex();
    detector.SetFixStone();
    // Both walls are saved before CheckCutInAfterUpdate, which may replace the mover's.
    const OptionalPositions otherWall = black ? detector.whiteWall : detector.blackWall;
    const OptionalPositions ownWall = black ? detector.blackWall : detector.whiteWall;
    const OptionalPositions wall = ReferenceWall(detector, m.row, m.col, black, *flips);
    // The list collects both halves, so this offset separates the candidates added after the move.
    const std::size_t firstAfter = list.size();
    detector.CheckCutInAfterUpdate(m.row, m.col, black, *flips, list,
                                   black ? match.countBlack : match.countWhite,
                                   match.GetTurnCount());
    const std::vector<CutInInfo> after(list.begin() + static_cast<long>(firstAfter), list.end());
    ASSERT_EQ(Has(after, Tactics::WALL), wall.has_value());
    // Without a new wall the mover keeps the one recorded earlier; the opponent's stays untouched
    // either way.
    ASSERT_EQ(black ? detector.blackWall : detector.whiteWall, wall ? wall : ownWall);
    ASSERT_EQ(black ? detector.whiteWall : detector.blackWall, otherWall);
    match.DecideNextTurn();
  }
}

TEST(FastVersusReference, EveryMoveOfAYearOfRealGames) {
  const auto db = wthor::ReadFile(std::string(REVERSI_SHARED_DIR) + "/data/wthor/WTH_1990.wtb");
  ASSERT_TRUE(db) << db.error;
  // Guards against a nearly empty file, with which the loop below would pass having checked
  // little.
  ASSERT_GT(db.value->games.size(), 2000u);
  for (std::size_t g = 0; g < db.value->games.size(); ++g) {
    const auto moves = wthor::Moves(db.value->games[g]);
    ASSERT_TRUE(moves) << moves.error;
    CheckGame(*moves.value, "game " + std::to_string(g + 1));
    // A failed ASSERT leaves just CheckGame, so the caller has to stop by itself.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(FastVersusReference, RandomGames) {
  // A fixed seed, with plain modulo instead of a library distribution, makes the games repeatable.
  std::mt19937_64 rng(2024);
  for (int game = 0; game < 300; ++game) {
    Reversi board;
    bool black = true;
    std::vector<Position> moves;
    for (;;) {
      auto legal = board.GetMobilityPositions(black);
      if (!legal) {
        // One side without a move passes; when the other has none either, the game is over.
        black = !black;
        legal = board.GetMobilityPositions(black);
        if (!legal) break;
      }
      const Position p = (*legal)[rng() % legal->size()];
      board.PutStone(p.row, p.col, black);
      moves.push_back(p);
      black = !black;
    }
    CheckGame(moves, "random game " + std::to_string(game));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace reversi::tactics
