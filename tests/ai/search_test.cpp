// The game-tree search: exact endgame values against a plain minimax, the
// middle-game driver against a plain depth-limited minimax, and the edge
// cases of the procedures.
#include "ai/search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "reference.h"

namespace reversi::ai {
namespace {

using test::Grid;

// The function-local static is built on first use, so the tests share one source and the weight
// bytes are generated once.
const WeightSource& Synthetic() {
  static const WeightSource source{"synthetic", SyntheticWeightBytes()};
  return source;
}
const WeightSource& Zero() {
  static const WeightSource source{"zero", UniformWeightBytes(0.0f)};
  return source;
}

// A position with `empties` empty squares from a seeded random game, the
// side to move having a move.
test::RandomGame RandomEndgame(std::mt19937_64& rng, int empties) {
  for (;;) {
    // The start has 4 discs and each move adds one, so 60 - empties moves leave exactly that many
    // empty squares. A game that ended early is thrown away, and the advanced generator yields a
    // different one next time.
    test::RandomGame g = test::PlayRandom(rng, 60 - empties);
    if (g.finished) continue;
    int e = 0;
    for (Stone s : g.grid) e += s == Stone::NONE;
    if (e == empties) return g;
  }
}

// Exact values of each legal move (the position after it, for the mover):
// the grid minimax up to 7 empty squares, the bitboard minimax beyond.
std::vector<std::pair<int, int>> MoveValues(const Grid& g, bool blackToMove) {
  int empties = 0;
  for (Stone s : g) empties += s == Stone::NONE;
  const bool deep = empties > 7;
  std::vector<std::pair<int, int>> values;
  const Stone s = blackToMove ? Stone::BLACK : Stone::WHITE;
  for (int m : test::RefMoves(g, s)) {
    Grid child = g;
    test::RefPlay(child, m, s);
    // The child has the other side to move but is scored for the side that just moved, so the
    // largest value in the list is the position's value. Passes after the move are handled inside
    // the references.
    values.push_back({m, deep ? test::RefExactBits(child, !blackToMove, blackToMove)
                              : test::RefExact(child, !blackToMove, blackToMove)});
  }
  return values;
}

void ExpectExact(AISearch& ai, const test::RandomGame& g, const std::string& label) {
  ai.SetPosition(g.grid, g.blackToMove);
  // The evaluation is reported from the computer's view, so the computer must be the side to move
  // for it to be comparable with the mover's values.
  ai.SetAiTurnToCurrent();
  const Position p = ai.Search();
  const auto values = MoveValues(g.grid, g.blackToMove);
  int best = -1000;
  for (auto [m, v] : values) best = std::max(best, v);
  // With one empty square Search leaves EvaluateValue alone.
  if (ai.GetBoard().TurnCount() < 59) {
    // Disc differences are small integers, which a float holds exactly, so plain equality is
    // enough.
    ASSERT_EQ(ai.GetEvaluateValue(), static_cast<float>(best))
        << label << " " << test::GridText(g.grid);
  }
  // Several moves may tie for best, so the value of the chosen move is compared, not its square. A
  // move that is not legal matches no entry, leaves -1000 here and fails the assertion.
  int chosen = -1000;
  for (auto [m, v] : values) {
    if (m == p.Square()) chosen = v;
  }
  ASSERT_EQ(chosen, best) << label << " move " << p.row << "," << p.col << " "
                          << test::GridText(g.grid);
}

TEST(SearchTest, LevelTable) {
  // Each row is {depth, depthEndgame} for the level equal to its index. The loop starts at level
  // 1; level 0 is checked separately below.
  const int expected[13][2] = {{6, 12}, {0, 1}, {0, 1},  {0, 1},  {1, 1},  {2, 2}, {3, 4},
                               {4, 6},  {5, 8}, {6, 10}, {7, 12}, {8, 13}, {9, 14}};
  for (int level = 1; level <= 12; ++level) {
    EXPECT_EQ(DepthsOfLevel(level).depth, expected[level][0]) << level;
    EXPECT_EQ(DepthsOfLevel(level).depthEndgame, expected[level][1]) << level;
  }
  // Levels outside 1 to 12 fall back to depths 6 and 12, a pair that no level in the table has. A
  // search built without a level gets the same pair.
  EXPECT_EQ(DepthsOfLevel(0).depth, 6);
  EXPECT_EQ(DepthsOfLevel(13).depthEndgame, 12);
  AISearch one(Zero());
  EXPECT_EQ(one.Depth(), 6);
  EXPECT_EQ(one.DepthEndgame(), 12);
  EXPECT_TRUE(one.GetAITurnIsBlack());
}

TEST(SearchTest, ExactEndgameMatchesMinimaxUpTo8Empties) {
  // Level 12 solves exactly from 14 empty squares down, so all positions here are in range. One
  // object serves all of them, so anything left over from an earlier search would show up as a
  // wrong value.
  AISearch ai(Synthetic(), 12);
  std::mt19937_64 rng(1);
  for (int empties = 1; empties <= 8; ++empties) {
    for (int i = 0; i < 60; ++i) {
      ExpectExact(ai, RandomEndgame(rng, empties), "empties " + std::to_string(empties));
    }
  }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Read by the 12-empties test, whose reference minimax is too slow in an instrumented build.
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

TEST(SearchTest, ExactEndgameMatchesMinimaxAt9To11Empties) {
  AISearch ai(Synthetic(), 12);
  std::mt19937_64 rng(2);
  // The reference has no pruning and its cost climbs steeply with each extra empty square, so the
  // number of positions shrinks as the empties grow.
  const int counts[] = {30, 8, 3};  // 9, 10, 11 empties
  for (int empties = 9; empties <= 11; ++empties) {
    for (int i = 0; i < counts[empties - 9]; ++i) {
      ExpectExact(ai, RandomEndgame(rng, empties), "empties " + std::to_string(empties));
    }
  }
}

// The plain minimax needs 2-7 s for one 12-empty position: two of them, in
// the unsanitized build only.
TEST(SearchTest, ExactEndgameMatchesMinimaxAt12Empties) {
  if (SANITIZED) GTEST_SKIP() << "too slow under a sanitizer";
  AISearch ai(Synthetic(), 12);
  std::mt19937_64 rng(3);
  for (int i = 0; i < 2; ++i) ExpectExact(ai, RandomEndgame(rng, 12), "empties 12");
}

// The exact search on copies of the line indices against the same search on
// the board (PutStone/Undo): the same move, value and node count.
TEST(SearchTest, CopyMakeEndgameMatchesTheBoardForm) {
  AISearch copy(Synthetic(), 12);
  AISearch onBoard(Synthetic(), 12);
  onBoard.SetCopyMakeEndgame(false);
  std::mt19937_64 rng(21);
  for (int i = 0; i < 60; ++i) {
    // rng() % 11 is 0 to 10, so the positions have 2 to 12 empty squares, all within the exact
    // range of level 12.
    const test::RandomGame g = RandomEndgame(rng, 2 + static_cast<int>(rng() % 11));
    for (AISearch* ai : {&copy, &onBoard}) {
      ai->SetPosition(g.grid, g.blackToMove);
      ai->SetAiTurnToCurrent();
    }
    const Position a = copy.Search();
    const Position b = onBoard.Search();
    ASSERT_EQ(a, b) << test::GridText(g.grid);
    ASSERT_EQ(copy.GetEvaluateValue(), onBoard.GetEvaluateValue());
    // Equal node and memory-entry counts are a stricter check than an equal result: they would
    // expose a difference in move order or cut-offs that happens to leave the value unchanged.
    ASSERT_EQ(copy.Nodes(), onBoard.Nodes());
    ASSERT_EQ(copy.MemoryEntries(), onBoard.MemoryEntries());
  }
}

// The two positions where the text's non-strict memory tests give a worse
// move and a wrong value; white to move, the computer white.
TEST(SearchTest, RegressionPositions) {
  struct Case {
    const char* rows;
    float value;
    std::vector<int> bestMoves;
  };
  const Case cases[] = {
      {"XXXXXXXX/.OXXXXXX/OOXOXXXX/.OOXXXXX/XOXXXXXX/OOXOXXXX/O.XOOXXX/.X.O....",
       -48.0f,
       {7 * 8 + 6, 7 * 8 + 7}},
      {".OOXX.O./.OOOOXXX/XOOOOXXO/XOOOOOX./XXXXXXX./XXXXXOXO/XXXXO.X./XXXXXXX.",
       -18.0f,
       {0 * 8 + 7, 6 * 8 + 5, 7 * 8 + 7}},
  };
  // Both positions have 9 empty squares. Level 9 has an endgame depth of 10 and the higher levels
  // more, so all four levels solve them exactly and must agree.
  for (int level = 9; level <= 12; ++level) {
    AISearch ai(Synthetic(), level);
    for (const Case& c : cases) {
      const Grid g = test::ParseRows(c.rows);
      ai.SetPosition(g, false);
      ai.SetAITurn(false);
      const Position p = ai.Search();
      EXPECT_EQ(ai.GetEvaluateValue(), c.value) << c.rows;
      // The listed squares tie for the best value, so any of them is accepted.
      EXPECT_NE(std::find(c.bestMoves.begin(), c.bestMoves.end(), p.Square()), c.bestMoves.end())
          << c.rows << " played " << p.row << "," << p.col;
      // The independent minimax agrees.
      const auto values = MoveValues(g, false);
      int best = -1000;
      for (auto [m, v] : values) best = std::max(best, v);
      EXPECT_EQ(static_cast<float>(best), c.value);
    }
  }
}

// FForum positions with 14 empty squares (the exact search at level 12) and
// one with 6: an alpha-beta reference reproduces each published score with
// the file's scoring (empties to the winner), and the same reference with
// this game's scoring (empties for nobody) gives the value the search must
// return; the chosen move must reach it.
TEST(SearchTest, FforumPositions) {
  struct Case {
    const char* file;
    // Counted from 1: the loop below calls getline this many times and keeps the last line read.
    int line;
  };
  const Case cases[] = {{"fforum-1-19.obf", 1},
                        {"fforum-1-19.obf", 4},
                        {"fforum-1-19.obf", 5},
                        {"fforum-1-19.obf", 6},
                        {"fforum-20-39.obf", 1}};
  AISearch ai(Synthetic(), 12);
  int checked = 0;
  for (const Case& c : cases) {
    std::ifstream in(std::string(REVERSI_SHARED_DIR) + "/data/ffo/" + c.file);
    if (!in) GTEST_SKIP() << "no FForum data";
    std::string line;
    for (int i = 0; i < c.line; ++i) std::getline(in, line);
    // The first 64 characters are the board, one per square, and index 65 is the side to move
    // after a separator.
    const Grid g = test::ParseRows(line.substr(0, 64));
    const bool black = line[65] == 'X';
    const auto semi = line.find(';');
    // Takes the text between the first two semicolons, leaving out the semicolon and the blank
    // after it. A field such as A1:+10 then gives 10, the part behind the colon.
    const std::string first = line.substr(semi + 2, line.find(';', semi + 1) - semi - 2);
    const int published = std::stoi(first.substr(first.find(':') + 1));
    // Checks the reference against the file first, so that a mismatch further down points at the
    // search and not at the reference or the parsing.
    ASSERT_EQ(test::RefSolve(g, black, true), published) << line;
    const int exact = test::RefSolve(g, black, false);
    ai.SetPosition(g, black);
    ai.SetAiTurnToCurrent();
    const Position p = ai.Search();
    EXPECT_EQ(ai.GetEvaluateValue(), static_cast<float>(exact)) << line;
    const Stone s = black ? Stone::BLACK : Stone::WHITE;
    // At least one flipped disc proves that the move is legal before it is played on the grid.
    ASSERT_FALSE(test::RefFlips(g, p.Square(), s).empty()) << line;
    Grid child = g;
    test::RefPlay(child, p.Square(), s);
    // RefSolve scores for the side to move, which is the opponent after the move, so the sign is
    // turned back.
    EXPECT_EQ(-test::RefSolve(child, !black, false), exact) << line << " move " << p.Square();
    ++checked;
  }
  EXPECT_EQ(checked, 5);
}

// Depth-limited minimax over EvaluationAtMiddle, played on grids.
float RefMinimax(AISearch& eval, const Grid& g, bool blackToMove, int depth, bool aiBlack) {
  const Stone s = blackToMove ? Stone::BLACK : Stone::WHITE;
  std::vector<int> moves = test::RefMoves(g, s);
  bool side = blackToMove;
  // A pass switches the side without using up a ply of depth. Two blocked sides end the game, and
  // this is tested before the depth so that a finished position gets its final score even at depth
  // 0.
  if (moves.empty()) {
    side = !blackToMove;
    moves = test::RefMoves(g, test::Opponent(s));
    if (moves.empty()) {
      eval.SetPosition(g, blackToMove);
      eval.SetAITurn(aiBlack);
      return eval.EvaluationAtEnd();
    }
  }
  if (depth == 0) {
    eval.SetPosition(g, side);
    eval.SetAITurn(aiBlack);
    return eval.EvaluationAtMiddle();
  }
  // Values stay in the computer's view at all depths, so the computer's plies take the maximum and
  // the opponent's the minimum, with no sign changes.
  const bool own = side == aiBlack;
  float best = own ? -AISearch::MAX : AISearch::MAX;
  for (int m : moves) {
    Grid child = g;
    test::RefPlay(child, m, side ? Stone::BLACK : Stone::WHITE);
    const float v = RefMinimax(eval, child, !side, depth - 1, aiBlack);
    best = own ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

TEST(SearchTest, MiddleGameDriverMatchesMinimax) {
  // The reference repositions this object at each leaf, so it must be separate from the one being
  // tested, whose evaluation is read afterwards.
  AISearch eval(Synthetic());
  std::mt19937_64 rng(4);
  for (int level = 4; level <= 7; ++level) {
    AISearch ai(Synthetic(), level);
    for (int i = 0; i < 5; ++i) {
      // These games are 10 to 34 moves long, which leaves at least 26 empty squares. That is far
      // above the endgame depth of levels 4 to 7, so the middle-game search is what runs.
      const test::RandomGame g = test::PlayRandom(rng, 10 + static_cast<int>(rng() % 25));
      if (g.finished) continue;
      ai.SetPosition(g.grid, g.blackToMove);
      ai.SetAiTurnToCurrent();
      const Position p = ai.Search();
      const float expected = RefMinimax(eval, g.grid, g.blackToMove, ai.Depth(), g.blackToMove);
      // Minimax only picks among leaf evaluations and does no arithmetic on them, so the floats
      // can be compared exactly.
      ASSERT_EQ(ai.GetEvaluateValue(), expected)
          << "level " << level << " " << test::GridText(g.grid);
      // The move reaches that value.
      Grid child = g.grid;
      const Stone s = g.blackToMove ? Stone::BLACK : Stone::WHITE;
      ASSERT_FALSE(test::RefFlips(g.grid, p.Square(), s).empty());
      test::RefPlay(child, p.Square(), s);
      // One ply has been spent on the move itself, so the rest is searched one level shallower,
      // still from the original mover's view.
      EXPECT_EQ(RefMinimax(eval, child, !g.blackToMove, ai.Depth() - 1, g.blackToMove), expected)
          << "level " << level;
    }
  }
}

TEST(SearchTest, LowLevelsChooseNoMoveInTheMiddleGame) {
  for (int level = 1; level <= 3; ++level) {
    AISearch ai(Synthetic(), level);
    ai.PutStone(2, 3);
    ai.SetAiTurnToCurrent();
    // A marker value: finding the static evaluation afterwards proves that Search wrote it. With
    // depth 0 there is no ply to choose a move from, and the result is row 0, column -1.
    ai.SetEvaluateValue(123.0f);
    const Position p = ai.Search();
    EXPECT_EQ(p.row, 0);
    EXPECT_EQ(p.col, -1);
    EXPECT_EQ(ai.GetEvaluateValue(), ai.EvaluationAtMiddle());
    ai.ExecuteEvaluateFunction();
    EXPECT_EQ(ai.GetEvaluateValue(), ai.EvaluationAtMiddle());
  }
}

TEST(SearchTest, ExactSearchStartsAtTheLevelsEndgameDepth) {
  AISearch twelve(Synthetic(), 12);
  AISearch four(Synthetic(), 4);
  // 60 turns minus an endgame depth of 14 gives 46 for level 12, and minus 1 gives 59 for level 4.
  EXPECT_EQ(AISearch::ALL_TURN - twelve.DepthEndgame(), 46);
  EXPECT_EQ(AISearch::ALL_TURN - four.DepthEndgame(), 59);
  // The blank table is built by the move that reaches 60 - DEPTH_ENDGAME.
  std::mt19937_64 rng(5);
  AISearch ai(Synthetic(), 12);
  while (ai.GetBoard().TurnCount() < 46 && !ai.IsFinished()) {
    const auto moves = ai.GetBoard().GetMobility();
    const int m = (*moves)[static_cast<int>(rng() % moves->size())];
    // Checked before each move, so the table must still be empty on the turn just before 46.
    EXPECT_TRUE(ai.GetBoard().BlankTable().empty());
    ai.PutStone(m / 8, m % 8);
  }
  // A random game can end before turn 46, in which case the table is not checked.
  if (!ai.IsFinished()) {
    EXPECT_EQ(ai.GetBoard().BlankTable().size(),
              64 - ai.GetBoard().BlackCount() - ai.GetBoard().WhiteCount());
  }
  // Level 4 with two empty squares searches one ply over the evaluation;
  // with one empty square it is exact.
  std::mt19937_64 rng2(6);
  for (int i = 0; i < 20; ++i) {
    const test::RandomGame g = RandomEndgame(rng2, 2);
    four.SetPosition(g.grid, g.blackToMove);
    four.SetAiTurnToCurrent();
    four.Search();
    // One ply then the static value: the mover's best child evaluation.
    float best = -AISearch::MAX;
    AISearch eval(Synthetic());
    const Stone s = g.blackToMove ? Stone::BLACK : Stone::WHITE;
    for (int m : test::RefMoves(g.grid, s)) {
      Grid child = g.grid;
      test::RefPlay(child, m, s);
      eval.SetPosition(child, !g.blackToMove);
      eval.SetAITurn(g.blackToMove);
      // If neither side can move after the child, the game is over and the final score counts in
      // place of the static evaluation.
      const bool done = test::RefMoves(child, Stone::BLACK).empty() &&
                        test::RefMoves(child, Stone::WHITE).empty();
      best = std::max(best, done ? eval.EvaluationAtEnd() : eval.EvaluationAtMiddle());
    }
    EXPECT_EQ(four.GetEvaluateValue(), best);
  }
}

TEST(SearchTest, LastSquareIsReturnedWithoutSearching) {
  std::mt19937_64 rng(7);
  AISearch ai(Synthetic(), 12);
  for (int i = 0; i < 10; ++i) {
    const test::RandomGame g = RandomEndgame(rng, 1);
    ai.SetPosition(g.grid, g.blackToMove);
    ai.SetAiTurnToCurrent();
    // Disc differences are whole numbers, so 42.5 cannot come from an endgame score; finding it
    // unchanged shows that Search did not store a value.
    ai.SetEvaluateValue(42.5f);
    const Position p = ai.Search();
    EXPECT_EQ(g.grid[p.Square()], Stone::NONE);
    EXPECT_EQ(ai.GetEvaluateValue(), 42.5f);
    EXPECT_EQ(ai.Nodes(), 0u);
  }
}

TEST(SearchTest, WipedOutComputerScoresMinus64) {
  Grid g{};
  g.fill(Stone::NONE);
  // With no black disc on the board neither side can flip anything, so the game is over although
  // 62 squares are empty. The plain difference would be -2, but a wiped-out side scores -64.
  g[0] = Stone::WHITE;
  g[1] = Stone::WHITE;
  AISearch ai(Zero(), 12);
  ai.SetPosition(g, true);
  ASSERT_TRUE(ai.IsFinished());
  ai.SetAITurn(true);
  EXPECT_EQ(ai.EvaluationAtEnd(), -64.0f);
  ai.SetAITurn(false);
  EXPECT_EQ(ai.EvaluationAtEnd(), 64.0f);
  // Empties are not counted otherwise.
  g[2] = Stone::BLACK;
  ai.SetPosition(g, true);
  ai.SetAITurn(true);
  EXPECT_EQ(ai.EvaluationAtEnd(), -1.0f);
}

TEST(SearchTest, LastSquareScoreFromTheFlipCount) {
  // Black to move on the last square a1 with 30 black discs: b1-f1 are
  // white and g1 black, so exactly 5 discs flip.
  Grid g{};
  g.fill(Stone::NONE);
  for (int c = 1; c <= 5; ++c) g[c] = Stone::WHITE;
  g[6] = Stone::BLACK;
  g[7] = Stone::WHITE;
  // Black discs on a2 and b2 close the downward and diagonal lines from a1, so flips can come from
  // the top row alone.
  g[8] = Stone::BLACK;
  g[9] = Stone::BLACK;
  int black = 27;
  // The 54 remaining squares take 27 black and then 27 white discs. With g1, a2 and b2 that makes
  // 30 black and 33 white.
  for (int sq = 10; sq < 64; ++sq) g[sq] = black-- > 0 ? Stone::BLACK : Stone::WHITE;
  ASSERT_EQ(test::RefFlips(g, 0, Stone::BLACK).size(), 5u);
  AISearch ai(Zero(), 12);
  ai.SetPosition(g, true);
  ASSERT_EQ(ai.GetBoard().TurnCount(), 59);
  ASSERT_EQ(ai.GetBoard().BlackCount(), 30);
  ai.SetAITurn(true);
  // Black ends with 30 + 5 + 1 = 36 discs and white with 33 - 5 = 28, a difference of 8.
  EXPECT_EQ(ai.EndGameSolverLast(-AISearch::MAX, AISearch::MAX), 8.0f);
  ai.SetAITurn(false);
  EXPECT_EQ(ai.EndGameSolverLast(-AISearch::MAX, AISearch::MAX), -8.0f);
}

TEST(SearchTest, EqualValuesKeepTheEarlierMove) {
  // All weights 0: every static value is 0, so every move ties and the
  // first in the searched order (row-major) is chosen.
  for (int level : {4, 5, 6, 8}) {
    AISearch ai(Zero(), level);
    ai.SetAiTurnToCurrent();
    const Position p = ai.Search();
    // Black's opening moves are squares 19, 26, 37 and 44; the first, 19, is row 2, column 3.
    EXPECT_EQ(p, Position(2, 3)) << level;
    EXPECT_EQ(ai.GetEvaluateValue(), 0.0f);
  }
}

TEST(SearchTest, RepeatedSearchIsDeterministic) {
  std::mt19937_64 rng(9);
  for (int level : {6, 9, 12}) {
    AISearch ai(Synthetic(), level);
    for (int i = 0; i < 4; ++i) {
      // The games are 20 to 49 moves long. Level 12 is exact from turn 46, so it can meet both
      // kinds of search, while levels 6 and 9 stay in the middle game.
      const test::RandomGame g = test::PlayRandom(rng, 20 + static_cast<int>(rng() % 30));
      if (g.finished) continue;
      ai.SetPosition(g.grid, g.blackToMove);
      ai.SetAiTurnToCurrent();
      const Position first = ai.Search();
      const float value = ai.GetEvaluateValue();
      const auto nodes = ai.Nodes();
      const Board before = ai.GetBoard();
      const Position second = ai.Search();
      EXPECT_EQ(first, second);
      EXPECT_EQ(value, ai.GetEvaluateValue());
      // An equal node count shows that nothing remembered from the first search shortened the
      // second.
      EXPECT_EQ(nodes, ai.Nodes());
      EXPECT_TRUE(ai.GetBoard().SameState(before));
    }
  }
}

TEST(SearchTest, ColourSwapNegatesOnlyThePatternTerm) {
  AISearch ai(Synthetic());
  std::mt19937_64 rng(10);
  Board board;
  EvaluateFunction eval(Synthetic(), board);
  for (int i = 0; i < 100; ++i) {
    const test::RandomGame g = test::PlayRandom(rng, static_cast<int>(rng() % 55));
    ai.SetPosition(g.grid, g.blackToMove);
    board.SetPosition(g.grid, g.blackToMove);
    const float p = eval.EvaluateByPuttern();
    ai.SetAITurn(true);
    // The pattern term takes no side and is black's view, while mobility and fixed discs are
    // computed for the computer's colour. For white the first is negated and the other two are
    // evaluated again, not negated.
    EXPECT_EQ(ai.EvaluationAtMiddle(),
              0.0f + p + eval.EvaluateByMobility(true) + eval.EvaluateByFix(true));
    ai.SetAITurn(false);
    EXPECT_EQ(ai.EvaluationAtMiddle(),
              -(0.0f + p) + eval.EvaluateByMobility(false) + eval.EvaluateByFix(false));
  }
}

TEST(SearchTest, HashAndSynonym) {
  std::array<int, 8> rows = {1, 2, 3, 4, 5, 6, 7, 8};
  std::int64_t h = 0;
  // The expected hash reads the eight row indices as digits of a base-17 number, first row most
  // significant.
  for (int r : rows) h = h * 17 + r;
  EXPECT_EQ(AISearch::HashFunction(rows), h);
  // 6560 is 3^8 - 1, the largest index of an eight-square row. The hash is then about 2.86e12,
  // which needs more than 32 bits, and it must not turn negative.
  const std::array<int, 8> big = {6560, 6560, 6560, 6560, 6560, 6560, 6560, 6560};
  EXPECT_GT(AISearch::HashFunction(big), 0);
  MemoryData m;
  for (int i = 0; i < 8; ++i) m.horizontal[i] = static_cast<std::uint16_t>(rows[i]);
  m.isBlackTurn = true;
  // HasSynonym is true when the stored entry belongs to another position: a different side to
  // move, or a difference in a single row, is enough. A full match gives false.
  EXPECT_FALSE(AISearch::HasSynonym(m, rows, true));
  EXPECT_TRUE(AISearch::HasSynonym(m, rows, false));
  rows[7] = 9;
  EXPECT_TRUE(AISearch::HasSynonym(m, rows, true));
  // A fresh entry has the widest possible float bounds, so it says nothing about the value yet.
  EXPECT_EQ(m.upperBound, 3.4028235e38f);
  EXPECT_EQ(m.lowerBound, -3.4028235e38f);
}

TEST(SearchTest, MoveOrderings) {
  SquareList moves;
  for (int sq : {10, 11, 12, 13}) moves.push_back(sq);  // A, B, C, D
  int counts[] = {2, 1, 2, 1};
  AISearch::OrderByReplies(moves, counts, 4);
  // Fewest replies come first, but ties do not keep their input order: 13 precedes 11 with one
  // reply each, while 10 precedes 12 with two. The exact order matters, since among equal values
  // the earlier move is kept.
  EXPECT_EQ(std::vector<int>(moves.begin(), moves.end()), (std::vector<int>{13, 11, 10, 12}));
  SquareList five;
  for (int sq : {10, 11, 12, 13, 14}) five.push_back(sq);
  int counts5[] = {3, 1, 3, 2, 1};
  AISearch::OrderByReplies(five, counts5, 5);
  EXPECT_EQ(std::vector<int>(five.begin(), five.end()), (std::vector<int>{14, 11, 13, 10, 12}));
  SquareList sorted;
  for (int sq : {1, 2, 3, 4, 5}) sorted.push_back(sq);
  float scores[] = {1.0f, 3.0f, 1.0f, 3.0f, 2.0f};
  AISearch::OrderByScore(sorted, scores, 5, true);
  // Unlike the ordering by replies, ties here stay in input order: 2 before 4 at score 3, and 1
  // before 3 at score 1. The ascending case below keeps them as well.
  EXPECT_EQ(std::vector<int>(sorted.begin(), sorted.end()), (std::vector<int>{2, 4, 5, 1, 3}));
  SquareList ascending;
  for (int sq : {1, 2, 3, 4, 5}) ascending.push_back(sq);
  float scores2[] = {1.0f, 3.0f, 1.0f, 3.0f, 2.0f};
  AISearch::OrderByScore(ascending, scores2, 5, false);
  EXPECT_EQ(std::vector<int>(ascending.begin(), ascending.end()),
            (std::vector<int>{1, 3, 5, 2, 4}));
}

// Fail-soft with strict cut-offs, on positions whose children differ only in
// the computer's mobility count (all other weights 0).
TEST(SearchTest, StrictCutOffsAreFailSoft) {
  std::mt19937_64 rng(11);
  AISearch probe(Zero());
  int ownChecked = 0, oppChecked = 0;
  for (int tries = 0; tries < 5000 && (ownChecked < 3 || oppChecked < 3); ++tries) {
    const test::RandomGame g = test::PlayRandom(rng, 8 + static_cast<int>(rng() % 30));
    if (g.finished) continue;
    const Stone s = g.blackToMove ? Stone::BLACK : Stone::WHITE;
    const std::vector<int> moves = test::RefMoves(g.grid, s);
    // With exactly two moves, the outcome depends on whether the first child cuts off the second.
    if (moves.size() != 2) continue;
    for (bool aiIsMover : {true, false}) {
      const bool aiBlack = aiIsMover ? g.blackToMove : !g.blackToMove;
      // The computer's mobility after each move.
      int m[2];
      int stage = 0;
      for (int i = 0; i < 2; ++i) {
        Grid child = g.grid;
        test::RefPlay(child, moves[i], s);
        m[i] =
            static_cast<int>(test::RefMoves(child, aiBlack ? Stone::BLACK : Stone::WHITE).size());
        probe.SetPosition(child, !g.blackToMove);
        // Four turns share a stage, for example turns 9 to 12 give stage 2. Both children have the
        // same turn count, so they read the same stage's weights.
        stage = (probe.GetBoard().TurnCount() - 1) / 4;
      }
      // Equal counts would read the same weight, and the two children could not be given different
      // values.
      if (m[0] == m[1]) continue;
      auto bytes = UniformWeightBytes(0.0f);
      const std::size_t base = static_cast<std::size_t>(stage) * WeightLayout::STAGE_FLOATS +
                               WeightLayout::BLOCK_OFFSET[10];
      AISearch ai(WeightSource{"probe", [&] {
                                 auto b = bytes;
                                 // Two weights, at the offsets of the two mobility counts, are set
                                 // and the rest stay 0. Each child's evaluation is therefore
                                 // exactly the number chosen for it.
                                 SetWeightFloat(b, base + m[0], aiIsMover ? 5.0f : 2.0f);
                                 SetWeightFloat(b, base + m[1], aiIsMover ? 7.0f : 1.0f);
                                 return b;
                               }()});
      ai.SetPosition(g.grid, g.blackToMove);
      ai.SetAITurn(aiBlack);
      if (ai.GetBoard().IsBlackTurn() != g.blackToMove) continue;
      if (aiIsMover) {
        // Children 5 then 7 with beta 5: 5 does not cut (strict), 7 does.
        EXPECT_EQ(ai.NegaAlpha(1, 0.0f, 5.0f), 7.0f);
        ++ownChecked;
      } else {
        // Children 2 then 1 with alpha 2: 2 does not cut, 1 does.
        EXPECT_EQ(ai.NegaAlpha(1, 2.0f, 10.0f), 1.0f);
        ++oppChecked;
      }
    }
  }
  // Guards against a run in which no position qualified and the checks above never ran.
  EXPECT_GE(ownChecked, 1);
  EXPECT_GE(oppChecked, 1);
}

TEST(SearchTest, SearchLeavesTheBoardAsItWas) {
  std::mt19937_64 rng(12);
  AISearch ai(Synthetic(), 10);
  for (int i = 0; i < 6; ++i) {
    // 20 to 54 moves are played and level 10 is exact from turn 48, so both the middle-game and
    // the exact search can be met.
    const test::RandomGame g = test::PlayRandom(rng, 20 + static_cast<int>(rng() % 35));
    if (g.finished) continue;
    ai.SetPosition(g.grid, g.blackToMove);
    ai.SetAiTurnToCurrent();
    const Board before = ai.GetBoard();
    ai.Search();
    EXPECT_TRUE(ai.GetBoard().SameState(before));
  }
}

TEST(SearchTest, AbortFlagStopsTheSearch) {
  // The flag is already set when the search starts, so Search must leave by the exception.
  auto flag = std::make_shared<std::atomic<bool>>(true);
  AISearch ai(Synthetic(), 12);
  ai.SetAbortFlag(flag);
  const Board before = ai.GetBoard();
  ai.SetAiTurnToCurrent();
  EXPECT_THROW(ai.Search(), SearchAborted);
  // The exception must not leave trial moves on the board. The same object is then searched again
  // with the shared flag cleared, which shows that an abort does not make it unusable.
  EXPECT_TRUE(ai.GetBoard().SameState(before));
  flag->store(false);
  EXPECT_NO_THROW(ai.Search());
}

}  // namespace
}  // namespace reversi::ai
