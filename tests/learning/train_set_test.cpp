// The training set: positions of real WTHOR games folded by symmetry, the
// held-out choice by game, the file, and the labels against an independent
// brute-force solver.
#include "learning/train_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <tuple>

#include "ai/board.h"
#include "ai/search.h"
#include "learning/train_label.h"
#include "test_util.h"
#include "wthor_games.h"

namespace reversi::learning {
namespace {

using testing::RecordingJob;
using testing::ScratchDir;

std::vector<Record> Games(std::initializer_list<int> years) { return testing::WthorGames(years); }

// Replays the games on the game's own board and compares each position reached with the one the
// set points to. Slot j of a game stands for the position after its move j, so the start position
// has no slot.
TEST(TrainSet, EveryGamePositionIsFoundFoldedAndOnce) {
  const std::vector<Record> records = Games({1977, 1978});
  RecordingJob rec(3);
  const TrainSet set = CollectPositions(records, 7, 20, rec.job);
  ASSERT_EQ(set.games.size(), records.size());
  for (std::size_t i = 1; i < set.positions.size(); ++i) {
    const TrainPosition& a = set.positions[i - 1];
    const TrainPosition& b = set.positions[i];
    // A strict less-than between neighbours proves two things at once: the positions are sorted,
    // and none occurs twice.
    EXPECT_LT(std::tie(a.discs.black, a.discs.white, a.blackToMove),
              std::tie(b.discs.black, b.discs.white, b.blackToMove));
  }
  auto board = std::make_unique<ai::Board>();
  std::size_t played = 0;
  for (std::size_t g = 0; g < records.size(); ++g) {
    board->InitReversi();
    const int count = MoveCount(records[g]);
    played += count;
    for (int j = 0; j < MOVES_PER_RECORD; ++j) {
      const std::uint32_t at = set.games[g][j];
      // Slots after the last move of a short game have to hold the marker, not an index.
      if (j >= count) {
        EXPECT_EQ(at, NO_POSITION);
        continue;
      }
      const std::uint8_t m = records[g][RECORD_BEGIN + j];
      // A move byte holds two decimal digits, row then column, both counted from 1: 56, the move
      // f5, gives PutStone(4, 5).
      board->PutStone(m / 10 - 1, m % 10 - 1);
      ASSERT_LT(at, set.positions.size());
      const TrainPosition& p = set.positions[at];
      // The set stores one representative of the symmetric images, so the replayed board must be
      // folded the same way before comparing.
      EXPECT_EQ(p.discs, Canonical(DiscsOf(*board))) << "game " << g << " move " << j;
      EXPECT_EQ(p.blackToMove, board->IsBlackTurn());
      EXPECT_EQ(p.finished, board->IsFinished());
      EXPECT_EQ(p.empties, 60 - board->TurnCount());
      // p.game may not be higher than the number of any game that reaches the position.
      EXPECT_LE(p.game, g);
    }
  }
  // Positions shared between games are stored once, so there must be fewer of them than moves
  // played.
  EXPECT_LT(set.positions.size(), played);
  // Every game's first move folds to one position.
  for (const GamePositions& game : set.games) EXPECT_EQ(game[0], set.games[0][0]);
}

TEST(TrainSet, HeldOutIsChosenByGame) {
  const std::vector<Record> records = Games({1977, 1978, 1979});
  RecordingJob rec(2);
  const TrainSet set = CollectPositions(records, 3, 30, rec.job);
  // Set to 1 for a position as soon as one training game reaches it, whatever the held-out games
  // do.
  std::vector<int> inTraining(set.positions.size(), 0);
  int heldGames = 0;
  for (std::size_t g = 0; g < set.games.size(); ++g) {
    // The choice can be repeated from the game's number, the seed 3 and the 30 % alone, the same
    // values as given to CollectPositions.
    EXPECT_EQ(set.gameHeldOut[g], IsHeldOutGame(static_cast<std::uint32_t>(g), 3, 30));
    heldGames += set.gameHeldOut[g];
    for (std::uint32_t at : set.games[g]) {
      if (at != NO_POSITION && !set.gameHeldOut[g]) inTraining[at] = 1;
    }
  }
  // About 30 % of the games, and a position is held out only when no
  // training game reaches it.
  EXPECT_GT(heldGames, static_cast<int>(set.games.size()) / 5);
  // The bounds are a fifth and two fifths, rounded down: 31 games would need more than 6 and fewer
  // than 12 held out.
  EXPECT_LT(heldGames, static_cast<int>(set.games.size()) * 2 / 5);
  for (std::size_t i = 0; i < set.positions.size(); ++i) {
    EXPECT_EQ(set.positions[i].heldOut, !inTraining[i]) << i;
  }
}

// Compares the positions as raw memory because an unset search value is NaN, which is unequal even
// to itself. The sizes are compared first, and && stops there if they differ, so memcmp does not
// read past the shorter list.
bool SameBytes(const TrainSet& a, const TrainSet& b) {
  return a.positions.size() == b.positions.size() && a.games == b.games &&
         a.gameHeldOut == b.gameHeldOut &&
         std::memcmp(a.positions.data(), b.positions.data(),
                     a.positions.size() * sizeof(TrainPosition)) == 0;
}

TEST(TrainSet, SameSetWhateverTheThreadsAndBackFromItsFile) {
  const std::vector<Record> records = Games({1980});
  RecordingJob one(1), four(4);
  const TrainSet a = CollectPositions(records, 1, 5, one.job);
  const TrainSet b = CollectPositions(records, 1, 5, four.job);
  EXPECT_TRUE(SameBytes(a, b));
  ScratchDir dir("train-set-file");
  WriteTrainSet(a, dir / "set.bin");
  EXPECT_TRUE(SameBytes(ReadTrainSet(dir / "set.bin"), a));
  EXPECT_FALSE(std::filesystem::exists(dir / "set.bin.tmp"));
  // Cutting 3 bytes off the end makes a file that opens but is incomplete. The try block, unlike
  // EXPECT_THROW, lets the test look at the message too.
  std::filesystem::resize_file(dir / "set.bin", std::filesystem::file_size(dir / "set.bin") - 3);
  try {
    ReadTrainSet(dir / "set.bin");
    FAIL() << "a short file was read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ReadTrainSet(dir / "missing.bin"), std::runtime_error);
}

// An independent solver: plain square-by-square move generation and
// minimax over every line, passes included.
class BruteSolver {
 public:
  // Black maximises and white minimises the same number. The start values of -1000 and 1000 lie
  // outside the range of -64 to 64, so the first legal move replaces them. 3 - side is the other
  // side.
  int Solve(std::array<int, 64> squares, int side) {  // 1 black, 2 white; black's difference
    std::array<int, 64> before = squares;
    bool moved = false;
    int best = side == 1 ? -1000 : 1000;
    for (int sq = 0; sq < 64; ++sq) {
      // An illegal move leaves squares untouched, so only a legal one needs the restore at the end
      // of the loop.
      if (!Play(squares, sq, side)) continue;
      moved = true;
      const int v = Solve(squares, 3 - side);
      best = side == 1 ? std::max(best, v) : std::min(best, v);
      squares = before;
    }
    if (moved) return best;
    for (int sq = 0; sq < 64; ++sq) {
      std::array<int, 64> probe = squares;
      // A pass: the side to move has no move but the other has one, so the turn changes on the
      // same board. The probe is a copy because Play flips discs. The opponent is known to have a
      // move, so two passes cannot follow each other without end.
      if (Play(probe, sq, 3 - side)) return Solve(squares, 3 - side);
    }
    const int b = static_cast<int>(std::count(squares.begin(), squares.end(), 1));
    const int w = static_cast<int>(std::count(squares.begin(), squares.end(), 2));
    // Neither side can move. A side without discs loses by the full 64, whatever the count;
    // otherwise empty squares go to nobody, so 40 black against 20 white with 4 empty is 20.
    return b == 0 ? -64 : w == 0 ? 64 : b - w;
  }

 private:
  // Plays the move if it is legal and returns whether it was. From the square it walks in all
  // eight directions over the opponent's discs. In the start position black on square 19 meets
  // white on 27, then black on 35, so n is 1 and 27 is flipped.
  static bool Play(std::array<int, 64>& s, int sq, int side) {
    if (s[sq] != 0) return false;
    bool any = false;
    const int r0 = sq / 8, c0 = sq % 8;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        if (dr == 0 && dc == 0) continue;
        int r = r0 + dr, c = c0 + dc, n = 0;
        while (r >= 0 && r < 8 && c >= 0 && c < 8 && s[r * 8 + c] == 3 - side) {
          r += dr;
          c += dc;
          ++n;
        }
        // The walk also ends at the edge, so the bounds have to be tested before s is read. With n
        // == 0 there is nothing to flip in this direction.
        if (n == 0 || r < 0 || r >= 8 || c < 0 || c >= 8 || s[r * 8 + c] != side) continue;
        any = true;
        for (int k = 1; k <= n; ++k) s[(r0 + k * dr) * 8 + c0 + k * dc] = side;
      }
    }
    // The new disc is set only when some direction flipped, so a false result leaves the board as
    // it was.
    if (any) s[sq] = side;
    return any;
  }
};

TEST(TrainLabel, ExactValuesEqualABruteForceSolver) {
  const std::vector<Record> records = Games({1977});
  RecordingJob rec(1);
  const TrainSet set = CollectPositions(records, 1, 0, rec.job);
  solver::Solver solver({.threads = 1, .table_megabytes = 1});
  BruteSolver brute;
  int checked = 0, finished = 0;
  for (const TrainPosition& p : set.positions) {
    // The brute solver plays out every line without pruning, so it is only used for the last 8
    // empties.
    if (p.empties > 8) continue;
    std::array<int, 64> squares{};
    for (int sq = 0; sq < 64; ++sq) {
      // Bit sq of the two disc boards becomes entry sq, in the solver's coding of 1 for black and
      // 2 for white.
      squares[sq] = (p.discs.black >> sq & 1) ? 1 : (p.discs.white >> sq & 1) ? 2 : 0;
    }
    EXPECT_EQ(ExactValue(p, solver), brute.Solve(squares, p.blackToMove ? 1 : 2))
        << p.discs.black << " " << p.discs.white << " " << p.blackToMove;
    ++checked;
    finished += p.finished;
  }
  // These counts keep the test from passing on an almost empty loop, and show that finished
  // positions were valued as well.
  EXPECT_GT(checked, 100);
  EXPECT_GT(finished, 10);
}

TEST(TrainLabel, ExactValuesEqualTheGamesExactSearchFurtherFromTheEnd) {
  const std::vector<Record> records = Games({1980});
  RecordingJob rec(1);
  const TrainSet set = CollectPositions(records, 1, 0, rec.job);
  solver::Solver solver({.threads = 1, .table_megabytes = 4});
  // The positions taken below have at most 12 empties, within the depth of 14 given here for the
  // endgame.
  ai::AISearch game(ai::WeightSource{"synthetic", ai::SyntheticWeightBytes()},
                    ai::LevelDepths{1, 14});
  int checked = 0;
  for (const TrainPosition& p : set.positions) {
    if (p.empties < 9 || p.empties > 12 || p.finished) continue;
    if (checked == 200) break;
    game.SetPosition(SquaresOf(p.discs), p.blackToMove);
    game.SetAiTurnToCurrent();
    game.Search();
    const float v = game.GetEvaluateValue();
    // The game's search gives the value for the side to move, ExactValue the value for black.
    // White to move and ahead by 6 gives v = 6 and an exact value of -6.
    EXPECT_EQ(ExactValue(p, solver), p.blackToMove ? v : -v)
        << p.discs.black << " " << p.discs.white << " " << p.blackToMove;
    ++checked;
  }
  // Fails also when the games hold fewer than 200 suitable positions, so the limit above is known
  // to be reached.
  EXPECT_EQ(checked, 200);
}

TEST(TrainLabel, SearchLabelsAreSampledPerEmptyCountSolvedBelowAndResumed) {
  const TrainSet collected = CollectPositions(Games({1980}), 1, 0, RecordingJob(2).job);
  const ai::WeightSource weights{"synthetic", ai::SyntheticWeightBytes()};
  SearchLabelSettings settings{
      .depth = 2, .minEmpties = 9, .maxEmpties = 20, .exactFrom = 10, .perEmpties = 30};
  TrainSet whole = collected;
  // The temporary RecordingJob lives until the end of this statement, so the log callback, which
  // points to it, stays valid during the call.
  ASSERT_TRUE(LabelSearch(whole, weights, settings, RecordingJob(3).job));
  std::array<int, 61> all{}, labelled{};
  solver::Solver solver({.threads = 1, .table_megabytes = 1});
  for (const TrainPosition& p : whole.positions) {
    if (p.finished) continue;
    ++all[p.empties];
    if (std::isnan(p.search)) continue;
    ++labelled[p.empties];
    ASSERT_GE(p.empties, 9);
    ASSERT_LE(p.empties, 20);
    // Solved, not searched, up to --exact-from.
    EXPECT_EQ(p.kind == LabelKind::EXACT, p.empties <= 10);
    if (p.empties <= 10) {
      EXPECT_EQ(p.target, ExactValue(p, solver));
    }
  }
  for (int e = 9; e <= 20; ++e) {
    // With more than 100 positions to choose from, 30 is a real sample. The wide bounds allow for
    // a number of labels that only comes near perEmpties.
    ASSERT_GT(all[e], 100) << e;
    EXPECT_GE(labelled[e], 15) << e;
    EXPECT_LE(labelled[e], 50) << e;
  }
  // Stopped after its first round, then run again: the same labels as in one go.
  std::atomic<bool> stop{false};
  RecordingJob stopping(3);
  // job.abort only points to stop, so clearing stop later lets the same job run on.
  stopping.job.abort = &stop;
  settings.round = 50;
  TrainSet resumed = collected;
  int saves = 0;
  // The callback runs after a round of 50 and asks for the stop, so the call returns false with
  // one save and exactly 50 labels.
  EXPECT_FALSE(LabelSearch(resumed, weights, settings, stopping.job, [&] {
    ++saves;
    stop = true;
  }));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(std::count_if(resumed.positions.begin(), resumed.positions.end(),
                          [](const TrainPosition& p) { return !std::isnan(p.search); }),
            50);
  stop = false;
  EXPECT_TRUE(LabelSearch(resumed, weights, settings, stopping.job));
  for (std::size_t i = 0; i < whole.positions.size(); ++i) {
    const TrainPosition &a = whole.positions[i], &b = resumed.positions[i];
    // Whether a value is there is compared first, because two NaN values would fail an equality
    // check.
    ASSERT_EQ(std::isnan(a.search), std::isnan(b.search)) << i;
    if (!std::isnan(a.search)) {
      EXPECT_EQ(a.search, b.search) << i;
    }
    EXPECT_EQ(a.kind, b.kind) << i;
  }
  // A higher --exact-from solves the searched positions it now covers and
  // leaves every other label as it was.
  settings.exactFrom = 12;
  TrainSet raised = whole;
  ASSERT_TRUE(LabelSearch(raised, weights, settings, RecordingJob(3).job));
  int solvedAgain = 0;
  for (std::size_t i = 0; i < whole.positions.size(); ++i) {
    const TrainPosition &before = whole.positions[i], &after = raised.positions[i];
    ASSERT_EQ(std::isnan(before.search), std::isnan(after.search)) << i;
    // Only labelled positions with 11 or 12 empties are newly covered. Those up to 10 were solved
    // before, and those above 12 keep their searched value.
    if (std::isnan(before.search) || before.empties <= 10 || before.empties > 12) {
      EXPECT_EQ(before.kind, after.kind) << i;
      EXPECT_EQ(before.target, after.target) << i;
      if (!std::isnan(before.search)) {
        EXPECT_EQ(before.search, after.search) << i;
      }
      continue;
    }
    EXPECT_EQ(after.kind, LabelKind::EXACT) << i;
    EXPECT_EQ(after.target, ExactValue(after, solver)) << i;
    // Solving stores the exact value in both fields, replacing the earlier search value.
    EXPECT_EQ(after.search, after.target) << i;
    ++solvedAgain;
  }
  // At least 15 labels were found for each empty count above, so 11 and 12 together give at least
  // 30.
  EXPECT_GE(solvedAgain, 30);
}

TEST(TrainLabel, DropOutcomeOnlyLeavesOutTheOutcomesWithoutASearchValue) {
  struct Case {
    LabelKind kind;
    bool search;
    LabelKind after;
  };
  const Case cases[] = {{LabelKind::EXACT, false, LabelKind::EXACT},
                        {LabelKind::EXACT, true, LabelKind::EXACT},
                        {LabelKind::OUTCOME, true, LabelKind::OUTCOME},
                        {LabelKind::OUTCOME, false, LabelKind::NONE},
                        {LabelKind::NONE, false, LabelKind::NONE}};
  TrainSet set;
  for (const Case& c : cases) {
    TrainPosition p;
    p.kind = c.kind;
    // Otherwise search keeps its default, which counts as no value.
    if (c.search) p.search = 3;
    set.positions.push_back(p);
  }
  DropOutcomeOnly(set);
  for (std::size_t i = 0; i < set.positions.size(); ++i) {
    EXPECT_EQ(set.positions[i].kind, cases[i].after) << i;
  }
  ClearSearchLabels(set);
  for (const TrainPosition& p : set.positions) EXPECT_TRUE(std::isnan(p.search));
}

TEST(TrainLabel, OutcomesAreTheMeanExactValueOfTheGamesThroughAPosition) {
  // Two games share their first position; game 0 reaches an exact value of
  // 10 at its third position, game 1 of -4 at its second; game 2 never does.
  TrainSet set;
  set.positions.resize(6);
  auto exact = [&](int i, float v) {
    set.positions[i].kind = LabelKind::EXACT;
    set.positions[i].target = v;
  };
  exact(2, 10);
  exact(4, -4);
  exact(5, 30);  // after game 0's first exact position: ignored for outcomes
  GamePositions g0, g1, g2;
  // Position 0 is a real index, so unused slots must be marked before the few used ones are set.
  g0.fill(NO_POSITION);
  g1.fill(NO_POSITION);
  g2.fill(NO_POSITION);
  g0[0] = 0, g0[1] = 1, g0[2] = 2, g0[3] = 5;
  g1[0] = 0, g1[1] = 4;
  g2[0] = 3;
  set.games = {g0, g1, g2};
  LabelOutcomes(set);
  struct Want {
    int index;
    LabelKind kind;
    float target;
  };
  // Position 0 gets the mean of both games, (10 + -4) / 2 = 3, and position 1 only game 0's 10.
  // Taking game 0's later 30 instead would give (30 - 4) / 2 = 13. Position 3 stays unlabelled
  // since game 2 has no exact value, and the exact labels are not overwritten.
  const Want wants[] = {{0, LabelKind::OUTCOME, 3}, {1, LabelKind::OUTCOME, 10},
                        {2, LabelKind::EXACT, 10},  {3, LabelKind::NONE, 0},
                        {4, LabelKind::EXACT, -4},  {5, LabelKind::EXACT, 30}};
  for (const Want& w : wants) {
    EXPECT_EQ(set.positions[w.index].kind, w.kind) << w.index;
    EXPECT_FLOAT_EQ(set.positions[w.index].target, w.target) << w.index;
  }
}

}  // namespace
}  // namespace reversi::learning
