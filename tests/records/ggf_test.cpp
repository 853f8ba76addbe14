/*
 * Parses GGF text into GgfGame values, writes them back and replays them, checking the result at
 * each stage. ParseGgf looks only at the form of the text, so an illegal move passes it and is
 * caught later by ReplayGgf. WriteGgf is tested both on parsed games and on a game built by
 * GgfFromReplay, where passes come from the replay rather than from the text. Results that can
 * fail are tested as a bool first, and their `error` or `value` is read only after that.
 */
#include "records/ggf.h"

#include <gtest/gtest.h>

namespace reversi::records {
namespace {

// The content of a BO tag: the board size, 64 squares row by row from a1, then the side to move.
// Here `*` is black and `O` white, so the first `O` at index 27 is row 3, column 3, which is d4.
const std::string START_BOARD =
    "8 ---------------------------O*------*O--------------------------- *";

// White to move with no move from a set-up position: the record starts with
// white's pass, keeps an unknown tag with an escaped bracket, and the eval
// and time of a move.
const std::string SET_UP_GAME =
    "(;GM[Othello]PC[here]DT[2024.01.02_10:00:00.GMT]PB[ann]PW[bob]RE[+64]TI[05:00//02:00]"
    "TY[8]XZ[kept \\] and \\\\ too]BO[8 *O" +
    std::string(62, '-') + " O]W[PA]B[c1/64.00/1.5];)";

// In the C++ literal the XZ tag is doubly escaped. The parser sees `\]` and `\\` and must return
// `]` and `\`; without the escape the tag would end at its first bracket.
TEST(GgfTest, ReadsTagsBoardAndMoves) {
  const auto games = ParseGgf(SET_UP_GAME);
  ASSERT_TRUE(games) << games.error;
  ASSERT_EQ(games.value->size(), 1u);
  const GgfGame& g = games.value->front();
  EXPECT_EQ(g.Tag("PB"), "ann");
  EXPECT_EQ(g.Tag("XZ"), "kept ] and \\ too");
  EXPECT_EQ(g.Tag("BO"), "");  // the board lives in `start`
  EXPECT_FALSE(g.start.isBlackToMove);
  ASSERT_EQ(g.moves.size(), 2u);
  // A pass is a GgfMove whose move is empty, and the evaluation and time stay empty strings when
  // the record gives none.
  EXPECT_EQ(g.moves[0], (GgfMove{false, {}, "", ""}));
  EXPECT_EQ(g.moves[1], (GgfMove{true, {Position(0, 2)}, "64.00", "1.5"}));
  const auto replay = ReplayGgf(g);
  ASSERT_TRUE(replay) << replay.error;
  // Black's c1 flips b1, white's last disc, so neither side can move and the replay counts as
  // finished.
  EXPECT_TRUE(replay.value->IsFinished());
}

// The texts are already in the writer's own form, since spacing between tags and the case of a
// move are not kept in GgfMove. They cover an empty evaluation before a time (`d6//3`), an
// evaluation without a time (`c3/1`) and a game with no moves. A writer that dropped the empty
// field would turn the time 3 into an evaluation.
TEST(GgfTest, WritesBackWhatItRead) {
  for (const std::string& text :
       {SET_UP_GAME, "(;GM[Othello]BO[" + START_BOARD + "]B[f5]W[d6//3]B[c3/1];)",
        "(;GM[Othello]BO[" + START_BOARD + "];)"}) {
    const auto games = ParseGgf(text);
    ASSERT_TRUE(games) << games.error;
    EXPECT_EQ(WriteGgf(games.value->front()), text);
  }
}

// White space is allowed between games, between tags and between the rows of a board. BoardTag
// joins the rows again, so both games compare equal to START_BOARD although only the second has a
// BO tag.
TEST(GgfTest, ReadsSeveralGamesWithSpacesAndBoardRowsApart) {
  const std::string text =
      "(;GM[Othello]PB[x]\n B[f5]W[d6];)\n\n(;GM[Othello] BO[8 -------- -------- -------- "
      "---O*--- ---*O--- -------- -------- -------- *] B[F5] ;)\n";
  const auto games = ParseGgf(text);
  ASSERT_TRUE(games) << games.error;
  ASSERT_EQ(games.value->size(), 2u);
  EXPECT_EQ(BoardTag((*games.value)[0].start), START_BOARD);  // no BO: the usual start
  EXPECT_EQ(BoardTag((*games.value)[1].start), START_BOARD);
  // Position takes row then column, both from zero: F5 is row 4, column 5.
  EXPECT_EQ((*games.value)[1].moves[0].move, RecordMove{Position(4, 5)});
}

// As graphical front ends write them: upper-case moves, an empty evaluation
// before the time, a date with spaces, an unknown result.
TEST(GgfTest, ReadsFrontEndRecords) {
  const std::string text =
      "(;GM[Othello]PC[NBoard]DT[2014-02-19 20:45:37 GMT]PB[me]PW[engine]RE[?]TI[0]TY[8]"
      "BO[8 " +
      START_BOARD.substr(2) + "]B[F5//1.02]W[D6/-0.50/0.3]B[C3];)";
  const auto games = ParseGgf(text);
  ASSERT_TRUE(games) << games.error;
  const GgfGame& g = games.value->front();
  EXPECT_EQ(g.Tag("DT"), "2014-02-19 20:45:37 GMT");
  EXPECT_EQ(g.moves[0], (GgfMove{true, {Position(4, 5)}, "", "1.02"}));
  EXPECT_EQ(g.moves[1], (GgfMove{false, {Position(5, 3)}, "-0.50", "0.3"}));
  const auto replay = ReplayGgf(g);
  ASSERT_TRUE(replay) << replay.error;
  // Three moves without a pass leave white to move.
  EXPECT_FALSE(replay.value->Current().isBlackToMove);
  // An unknown result is no margin at all, which must stay distinct from a draw's margin of 0.
  EXPECT_EQ(ResultMargin(g.Tag("RE")), std::nullopt);
}

TEST(GgfTest, AGameMayEndWithAPass) {
  // After f5 d6 c3 ... the record's last move is a pass; the replay applies it.
  const auto games = ParseGgf("(;GM[Othello]BO[8 *O" + std::string(62, '-') + " O]W[PA];)");
  ASSERT_TRUE(games) << games.error;
  const auto replay = ReplayGgf(games.value->front());
  ASSERT_TRUE(replay) << replay.error;
  // White has no move and black still has c1, so the single pass only hands over the turn and does
  // not end the game.
  EXPECT_TRUE(replay.value->Current().isBlackToMove);
}

// The error is a part of the expected message, looked up with find, so the rest of the wording may
// change without breaking a case. Parse errors and replay errors share this type.
struct BadGgf {
  std::string text;
  const char* error;
};

// Character positions count from 1 over the whole input, not within a game. In the z9 case `(;`
// takes 2 characters and `GM[Othello]` 11, so the move starts at 14. In the last case the first
// game takes 15 characters and the second one's `(;` two more, so `gm` is at 18.
TEST(GgfTest, SaysWhereAGameIsBroken) {
  const BadGgf cases[] = {
      {"", "no GGF game"},
      {"GM[Othello]", "character 1: expected \"(;\""},
      {"(;GM[Othello]PB[x", "tag PB has no closing"},
      {"(;GM[Othello]B[f5]", "does not end with \";)\""},
      {"(;GM[Othello]B[z9];)", "character 14: move B[z9] is not a square or PA"},
      {"(;GM[Othello]BO[10 ---];)", "only 8x8 boards"},
      {"(;GM[Othello]BO[8 ---];)", "BO: position: 3 squares given"},
      {"(;GM[Othello];)(;gm[x];)", "game 2, character 18: expected a tag"},
  };
  for (const BadGgf& c : cases) {
    const auto games = ParseGgf(c.text);
    ASSERT_FALSE(games) << c.text;
    EXPECT_NE(games.error.find(c.error), std::string::npos) << c.text << ": " << games.error;
  }
}

// These texts are well formed, so ParseGgf must accept them before ReplayGgf rejects the second
// move. In the second case white does have a move after f5, so a second black move cannot be
// explained by an implied pass.
TEST(GgfTest, ReplayNamesTheIllegalPly) {
  const BadGgf cases[] = {
      {"(;GM[Othello]B[f5]W[f5];)", "ply 2 (f5): the square is occupied"},
      {"(;GM[Othello]B[f5]B[d6];)", "ply 2 (d6): black moved but white is to move"},
      {"(;GM[Othello]B[f5]W[PA];)", "ply 2 (PA): white passes but has a legal move"},
  };
  for (const BadGgf& c : cases) {
    const auto games = ParseGgf(c.text);
    ASSERT_TRUE(games) << games.error;
    const auto replay = ReplayGgf(games.value->front());
    ASSERT_FALSE(replay) << c.text;
    EXPECT_NE(replay.error.find(c.error), std::string::npos) << c.text << ": " << replay.error;
  }
}

// ResultMargin accepts a sign and digits with an optional suffix after a colon, as in `+6:r`. Text
// without digits gives no margin, and neither does 70, which is more than the 64 squares allow.
TEST(GgfTest, ResultTextAndMargin) {
  EXPECT_EQ(ResultText(12), "+12");
  EXPECT_EQ(ResultText(-4), "-4");
  EXPECT_EQ(ResultText(0), "0");
  const std::pair<const char*, std::optional<int>> cases[] = {{"+12", 12},
                                                              {"-4", -4},
                                                              {"0", 0},
                                                              {"+6:r", 6},
                                                              {"-2:t", -2},
                                                              {"", std::nullopt},
                                                              {"x", std::nullopt},
                                                              {"+70", std::nullopt},
                                                              {"+", std::nullopt}};
  for (const auto& [text, margin] : cases) EXPECT_EQ(ResultMargin(text), margin) << text;
}

// Setup text uses `X` for black while the GGF board uses `*`. White is to move, yet c1 is black's
// move, so Play puts white's pass in front of it and the writer shows both. Black ends with 3
// discs and 61 empties, which together give the result +64.
TEST(GgfTest, GameFromAReplayWritesItsPassesAndResult) {
  auto setup = ParseBoardSetup("XO" + std::string(62, '-') + " O");
  ASSERT_TRUE(setup);
  LineReplay replay(*setup.value);
  ASSERT_EQ(replay.Play(RecordMove{Position(0, 2)}), "");
  EXPECT_EQ(WriteGgf(GgfFromReplay(replay)),
            "(;GM[Othello]TY[8]RE[+64]BO[8 *O" + std::string(62, '-') + " O]W[PA]B[c1];)");
}

}  // namespace
}  // namespace reversi::records
