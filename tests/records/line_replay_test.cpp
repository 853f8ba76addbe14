/*
 * Plays recorded moves through LineReplay and checks the passes it adds, the errors it reports and
 * the margin at the end. Text goes through ParseTranscript first, and the moves then enter by
 * PlayAll or, one at a time, by Play. Both return an empty string on success and otherwise a
 * message naming the ply. Passes count as plies, whether written or implied, so ply numbers can
 * run ahead of the moves in the text.
 */
#include "records/line_replay.h"

#include <gtest/gtest.h>

namespace reversi::records {
namespace {

// a1 black, b1 white, white to move: white has no move, black takes c1 and
// the game is over.
BoardSetup WhiteMustPass() {
  auto setup = ParseBoardSetup("XO" + std::string(62, '-') + " O");
  EXPECT_TRUE(setup) << setup.error;
  return *setup.value;
}

// The text must be valid: EXPECT_TRUE reports a parse error but does not stop the dereference
// below it.
std::vector<RecordMove> Moves(const char* text) {
  auto moves = ParseTranscript(text);
  EXPECT_TRUE(moves) << moves.error;
  return *moves.value;
}

TEST(LineReplayTest, ImpliesAPassBeforeTheMoveOfTheOtherSide) {
  for (const char* text : {"c1", "PA c1"}) {
    LineReplay replay(WhiteMustPass());
    ASSERT_EQ(replay.PlayAll(Moves(text)), "") << text;
    ASSERT_EQ(replay.Moves().size(), 2u) << text;
    EXPECT_FALSE(replay.Moves()[0].isBlack);
    EXPECT_TRUE(replay.Moves()[0].move.IsPass());
    EXPECT_TRUE(replay.Moves()[1].isBlack);
    EXPECT_TRUE(replay.IsFinished());
    // Positions holds the start as well as the board after each ply: the start, the pass and c1
    // make 3.
    EXPECT_EQ(replay.Positions().size(), 3u);
    EXPECT_EQ(BlackMargin(replay.Current().board), 64);
  }
}

// The optional second argument of Play says whether black made the move. Naming black is accepted
// here because white cannot move and its pass is implied. In the last case white is named for c4
// at the usual start, where black has moves, so no pass can be implied.
TEST(LineReplayTest, ANamedMoverMustBeTheSideToMoveUnlessThatSideCannotMove) {
  LineReplay named(WhiteMustPass());
  EXPECT_EQ(named.Play(RecordMove{Position(0, 2)}, true), "");
  LineReplay wrong(WhiteMustPass());
  EXPECT_NE(wrong.Play(RecordMove{Position(0, 2)}, false).find("illegal for white"),
            std::string::npos);
  LineReplay start;
  EXPECT_NE(start.Play(RecordMove{Position(3, 2)}, false).find("black is to move"),
            std::string::npos);
}

struct BadLine {
  const char* moves;
  const char* error;
};

TEST(LineReplayTest, NamesThePlyAndTheReasonOfAnIllegalMove) {
  const BadLine cases[] = {
      {"f5 f5", "ply 2 (f5): the square is occupied"},
      {"a1", "ply 1 (a1): illegal for black"},
      {"f5 d6 c3 c3", "ply 4 (c3): the square is occupied"},
      {"PA", "ply 1 (PA): black passes but has a legal move"},
      {"f5 PA", "ply 2 (PA): white passes"},
  };
  for (const BadLine& c : cases) {
    LineReplay replay;
    const std::string error = replay.PlayAll(Moves(c.moves));
    EXPECT_NE(error.find(c.error), std::string::npos) << c.moves << ": " << error;
  }
  // White's implied pass is ply 1 and c1 is ply 2, so d1 is reported as ply 3.
  LineReplay over(WhiteMustPass());
  EXPECT_NE(over.PlayAll(Moves("c1 d1")).find("ply 3 (d1): the game is already over"),
            std::string::npos);
}

// The move is rejected without touching the board, the side to move or the move list, so a caller
// may try another move on the same replay.
TEST(LineReplayTest, AFailedMoveLeavesTheReplayAsItWas) {
  LineReplay replay;
  ASSERT_EQ(replay.PlayAll(Moves("f5d6")), "");
  const std::string before = BoardSetupText(replay.Current());
  EXPECT_NE(replay.Play(RecordMove{Position(0, 0)}), "");
  EXPECT_EQ(BoardSetupText(replay.Current()), before);
  EXPECT_EQ(replay.Moves().size(), 2u);
}

// The four discs fill a1 to d1 and 60 squares stay empty. For `XXXO` the difference is 3 - 1 = 2,
// and adding the 60 empties gives 62.
TEST(LineReplayTest, BlackMarginGivesTheEmptiesToTheSideAhead) {
  struct Case {
    const char* board;
    int margin;
  };
  const Case cases[] = {
      {"XXXO", 62},   // 3 - 1 with 60 empties to black
      {"XOOO", -62},  // 1 - 3, empties to white
      {"XXOO", 0},    // a draw: the empties are split
  };
  for (const Case& c : cases) {
    auto setup = ParseBoardSetup(c.board + std::string(60, '-') + " X");
    ASSERT_TRUE(setup);
    EXPECT_EQ(BlackMargin(setup.value->board), c.margin) << c.board;
  }
}

}  // namespace
}  // namespace reversi::records
