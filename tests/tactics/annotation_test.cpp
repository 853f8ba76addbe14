// The annotation of real games: four transcripts checked move by move
// against results worked out by hand from the boards, and every game of a
// whole year annotated without error.
#include "tactics/annotation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "rules/wthor.h"

namespace reversi::tactics {
namespace {

std::string Shared(const std::string& path) { return std::string(REVERSI_SHARED_DIR) + path; }

// One move in a line: the candidates in order, each with its emphasised
// squares, and the chosen one after ">".
std::string Summary(const AnnotatedMove& move) {
  std::string text;
  for (const CutInInfo& c : move.tactics.candidates) {
    if (!text.empty()) text += ' ';
    text += TacticsName(c.tactics);
    if (c.emphasize) {
      text += '(';
      for (std::size_t i = 0; i < c.emphasize->size(); ++i) {
        if (i > 0) text += ' ';
        text += SquareName((*c.emphasize)[i]);
      }
      text += ')';
    }
  }
  if (move.tactics.chosen) {
    text += " > ";
    text += TacticsName(move.tactics.chosen->tactics);
  }
  return text.empty() ? "-" : text;
}

void CheckTranscript(const BoardSetup& start, const std::vector<Position>& moves,
                     const std::vector<std::string>& expected) {
  ASSERT_EQ(moves.size(), expected.size());
  Annotator annotator(start);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const auto move = annotator.Play(moves[i]);
    ASSERT_TRUE(move) << move.error;
    EXPECT_EQ(Summary(*move.value), expected[i]) << "move " << i + 1 << " " << SquareName(moves[i]);
  }
}

std::vector<Position> WthorGame(const std::string& file, std::size_t number) {
  const auto db = wthor::ReadFile(Shared("/data/wthor/" + file));
  EXPECT_TRUE(db) << db.error;
  if (!db) return {};
  const auto moves = wthor::Moves(db.value->games.at(number - 1));
  EXPECT_TRUE(moves) << moves.error;
  return moves ? *moves.value : std::vector<Position>{};
}

// A nine-move wipe-out. White's e6 flips e5, whose neighbours are all
// occupied; white's five discs are one gap-free group touching 9 empty
// squares against black's 17. Black's e3 leaves only black discs, all facing
// one ring of empty squares.
TEST(AnnotatedGames, Wthor2001Game1389) {
  CheckTranscript({}, WthorGame("WTH_2001.wtb", 1389),
                  {"ONE > ONE", "ONE > ONE", "ONE > ONE", "ONE > ONE", "ONE > ONE", "-", "-",
                   "ONE DIVIDE DUMPLING(e6 e5 e4 d4 f4) > DIVIDE",
                   "WALL(e3 e4 e6 e7 d6 d5 d4 c5 f6 f5 f4 g5) > WALL"});
}

// White's f6 makes a seven-disc group with 12 open squares against black's
// 13; six of it face the chain c3-g3-g7 and every black reply flips one of
// them. Black's g5 flips three of that wall and leaves three: no BREAK, and
// the wall is gone.
TEST(AnnotatedGames, Wthor2003Game3693) {
  CheckTranscript(
      {}, WthorGame("WTH_2003.wtb", 3693),
      {"ONE > ONE", "ONE > ONE", "ONE > ONE", "-", "ONE > ONE", "ONE > ONE", "ONE > ONE",
       "ONE DUMPLING(f6 f5 f4 e4 e5 d5 d4) WALL(f6 f5 f4 e4 d5 d4) PULL > PULL", "-",
       "ONE DIVIDE DUMPLING(e6 e5 e4 d4 f4) > DIVIDE",
       "WALL(e3 e4 e6 e7 d6 d5 d4 c5 c6 c7 f6 f5 f4 g5) > WALL"});
}

// White builds wall after wall; black's e6 cuts the first one in two (BREAK
// e5), black's d6 only narrows the second to nine discs, black's b5 leaves
// the third connected. White's a5 enters an empty left edge on a B-square.
TEST(AnnotatedGames, Wthor1996Game5779) {
  CheckTranscript(
      {}, WthorGame("WTH_1996.wtb", 5779),
      {"ONE > ONE", "ONE > ONE", "ONE > ONE", "-", "ONE > ONE", "ONE > ONE",
       "ONE DUMPLING(c4 d4 d3 e3 e4 d5) > DUMPLING", "WALL(c5 c4 c3 d5 e5 f5 f4 f6) PULL > PULL",
       "ONE BREAK(e5) DUMPLING(e6 e5 e4 e3 d3 d4) > BREAK",
       "WALL(f3 f4 f5 f6 e3 d3 c3 c4 c5 d5) PULL > PULL", "ONE DUMPLING(d6 d5 d4 e5 e6) > DUMPLING",
       "WALL(c6 c5 c4 c3 d3 e3 f4 f3 f5 f6 e6 d6) PULL > PULL",
       "DUMPLING(b5 c5 d5 d4 e5) > DUMPLING",
       "PUT_B WALL(a5 b5 c5 c4 c3 d3 e3 e6 d6 c6 f6 f5 f4 f3) PULL > PUT_B",
       "ONE DUMPLING(b4 c4 d4) > DUMPLING",
       "WALL(a4 a5 b5 b4 c4 c3 d3 d6 c6 c5 e6 e3 f3 f4 f5 f6) > WALL"});
}

// The last ten moves of the first 1990 game, from the position before move
// 51 with a fresh detector: h2 fills a lone square between discs, white's
// b1 builds a wall along the a-file that black's a1 and a3 break, white's
// b5 flips b4 and b6 on the b-file, and white's forced a6 fills the last
// square.
TEST(AnnotatedGames, Wthor1990Game1FromMove51) {
  const auto start =
      ParseBoardSetup("..XOOOOO.XOOOXO..OXOXOXO.OOXOXXX..OOXOXX.OOOOXXO.OOOXXXOOOOXXXXX X");
  ASSERT_TRUE(start) << start.error;
  const std::vector<Position> all = WthorGame("WTH_1990.wtb", 1);
  ASSERT_EQ(all.size(), 60u);
  const std::vector<Position> last(all.begin() + 50, all.end());
  CheckTranscript(
      *start.value, last,
      {"DIVIDE LAST > LAST", "WALL(b1 b2 b3 b4 c4 c5 c6 b8 b7 b6 a8) PULL > PULL",
       "ONE BREAK(b2) CORNER > CORNER", "ONE WALL(a2 b2 b3 b4 c4 c5 c6 b8 b7 b6 a8) PULL > PULL",
       "BREAK(a2 b3 b4 c5) > BREAK", "-", "-", "MIDDLE > MIDDLE", "-",
       "DIVIDE SPECIFY LAST > LAST"});
}

TEST(Annotator, ErrorsAreThoseOfAReplay) {
  Annotator annotator;
  auto move = annotator.Play(Position(3, 3));
  ASSERT_FALSE(move);
  EXPECT_EQ(move.error, "d4 is occupied");
  move = annotator.Play(Position(0, 0));
  ASSERT_FALSE(move);
  EXPECT_EQ(move.error, "a1 flips nothing for black");
  ASSERT_TRUE(annotator.Play(Position(2, 3)));  // the errors changed nothing
  EXPECT_FALSE(annotator.Play(Position(2, 3)));
}

TEST(Annotator, PassesAreImpliedAndTheGameEnds) {
  // White to move has none; black's c1 then flips every white disc.
  const auto start = ParseBoardSetup(
      "XO-OOOOX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXX- O");
  ASSERT_TRUE(start) << start.error;
  Annotator annotator(*start.value);
  const auto move = annotator.Play(Position(0, 2));
  ASSERT_TRUE(move) << move.error;
  EXPECT_TRUE(move.value->played.isBlack);
  EXPECT_TRUE(move.value->tactics.isBlack);
  EXPECT_TRUE(move.value->played.finished);
  const auto after = annotator.Play(Position(7, 7));
  ASSERT_FALSE(after);
  EXPECT_EQ(after.error, "the game is already over");
}

// Every game of a year annotated without error, and each move's record
// well formed. REVERSI_TACTICS_YEARS (for example "2004" or "1977-2025")
// widens the test; by default one small year keeps it quick.
TEST(Annotator, EveryGameOfAYear) {
  std::vector<int> years{1990};
  if (const char* env = std::getenv("REVERSI_TACTICS_YEARS")) {
    years.clear();
    int from = 0;
    char dash = 0;
    std::istringstream in(env);
    in >> from;
    int to = from;
    in >> dash >> to;  // "A-B"; a single year leaves `to` as it is
    for (int y = from; y <= to; ++y) years.push_back(y);
  }
  const CutInPriority priority;
  long moves = 0;
  for (int year : years) {
    const auto db = wthor::ReadFile(Shared("/data/wthor/WTH_" + std::to_string(year) + ".wtb"));
    ASSERT_TRUE(db) << db.error;
    for (std::size_t g = 0; g < db.value->games.size(); ++g) {
      const auto list = wthor::Moves(db.value->games[g]);
      ASSERT_TRUE(list) << list.error;
      Annotator annotator;
      for (std::size_t i = 0; i < list.value->size(); ++i) {
        const auto move = annotator.Play((*list.value)[i]);
        ASSERT_TRUE(move) << year << " game " << g + 1 << " move " << i + 1 << ": " << move.error;
        const MoveTactics& t = move.value->tactics;
        ASSERT_EQ(t.chosen.has_value(), !t.candidates.empty());
        for (const CutInInfo& c : t.candidates) {
          ASSERT_EQ(c.edge == Edge::NONE, c.tactics != Tactics::EDGE);
          ASSERT_NE(c.tactics, Tactics::OPENING);
          if (c.emphasize) {
            for (const Position& p : *c.emphasize) ASSERT_TRUE(p.IsOnBoard());
          }
        }
        if (t.chosen) {
          ASSERT_EQ(*t.chosen, priority.SelectCutInByPriority(t.candidates));
        }
        ++moves;
      }
    }
  }
  EXPECT_GT(moves, 100000);
}

}  // namespace
}  // namespace reversi::tactics
