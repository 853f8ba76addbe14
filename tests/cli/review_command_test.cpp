/*
 * Checks the review and hint commands, mostly by running other commands on the same moves and
 * comparing the answers. For exact values, the helpers cut a game to a prefix, let replay count
 * its discs, and take either the final disc difference or the search's value, turned to one side's
 * view. The remaining tests pin down the JSON fields, the table's language, the PNG output and the
 * exit statuses.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "json_lines.h"
#include "run_command.h"

namespace reversi::test {
namespace {

using nlohmann::json;

std::string Wthor(const std::string& file) {
  return std::string(REVERSI_SHARED_DIR) + "/data/wthor/" + file;
}

// The search's value at level 12, turned to `color`.
double SearchValue(const std::string& moves, const json& color) {
  const auto r = RunCli("search --level 12 --json --moves " + moves);
  EXPECT_EQ(r.status, 0) << r.out;
  const json out = json::parse(r.out);
  // The search skips implied passes, so the side it reports may not be the one asked about. The
  // values are zero-sum: +6 reported for white is -6 for black.
  return out["color"] == color ? out["value"].get<double>() : -out["value"].get<double>();
}

// Returns the end line, which carries the final disc counts and whether the game is over. A failed
// run is only recorded by EXPECT_EQ, so the call still goes on to read the output.
json LastReplayLine(const std::string& moves) {
  const auto r = RunCli("replay --json " + moves);
  EXPECT_EQ(r.status, 0) << r.out;
  return JsonLines(r.out).back();
}

// The value for `color` of the position after the first `count` moves of
// the game `all`: the search at level 12 (exact from 14 empties), or the
// game's result when it is over or one square is left (which the search
// plays unsearched, and whose end the record holds).
double ExactValueAfter(const std::string& all, std::size_t count, const json& color) {
  // Each move takes two characters and passes are not written, so a count of 3 keeps the first 6
  // characters.
  const std::string moves = all.substr(0, 2 * count);
  const json here = LastReplayLine(moves);
  const int empties = 64 - here["black"].get<int>() - here["white"].get<int>();
  if (here["end"].get<bool>() || empties == 1) {
    // With one empty square the result comes from the whole game, so `all` must then run to its
    // end; the check below fails for a game that breaks off there.
    const json end = empties == 1 ? LastReplayLine(all) : here;
    EXPECT_TRUE(end["end"].get<bool>());
    const int black = end["black"].get<int>() - end["white"].get<int>();
    // The result is the disc difference from the asked side: 40-24 is 16 for black and -16 for
    // white.
    return color == "black" ? black : -black;
  }
  return SearchValue(moves, color);
}

// Rebuilds bestValue, value and loss of each exact ply from independent searches. Depth 1 keeps
// the earlier plies cheap, as their values are not compared.
TEST(ReviewCommandTest, ExactValuesAndLossesEqualTheSearchOfTheExactLevels) {
  // 2004 game 5 has passes at the end (black plays 52 to 54 in a row); 1995
  // game 12 stops after 49 moves.
  for (const auto& [file, game] :
       {std::pair{"WTH_2004.wtb", 5}, {"WTH_1995.wtb", 12}, {"WTH_1990.wtb", 17}}) {
    SCOPED_TRACE(std::string(file) + " game " + std::to_string(game));
    const auto r = RunCli("review --json --depth 1 --exact-empties 14 --wthor " + Wthor(file) +
                          " --game " + std::to_string(game));
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<json> moves = JsonLines(r.out);
    ASSERT_FALSE(moves.empty());
    moves.pop_back();  // the totals
    std::string all;
    for (const json& m : moves) all += m["move"].get<std::string>();
    // before[i]: the value of the position before move i for its mover;
    // before[n]: after the last move, for the last mover.
    const std::size_t n = moves.size();
    // One entry more than there are moves, because judging a move takes the value on both sides of
    // it.
    std::vector<double> before(n + 1);
    for (std::size_t i = 0; i <= n; ++i) {
      // A move fills one square and a pass none, so 60 - i squares are empty before move i: i = 46
      // leaves 14 and is the first exact one. A game has at most 60 moves, so the unsigned
      // subtraction cannot wrap.
      const bool exact = 60 - i <= 14;
      if (i < n) {
        EXPECT_EQ(moves[i]["exact"].get<bool>(), exact) << "ply " << i + 1;
      }
      // The entry after the last move has no mover of its own; min() gives it the colour of the
      // last mover.
      if (exact) before[i] = ExactValueAfter(all, i, moves[std::min(i, n - 1)]["color"]);
    }
    for (std::size_t i = 0; i < n; ++i) {
      const json& m = moves[i];
      if (!m["exact"].get<bool>()) continue;
      SCOPED_TRACE("ply " + std::to_string(m["ply"].get<int>()));
      // The next value is from the next mover's side and changes sign, unless a pass gave the same
      // side the move again or this is the last move. With 6 before and -4 for the opponent after,
      // the move was worth 4 and lost 2.
      const bool sameMover = i + 1 == n || moves[i + 1]["color"] == m["color"];
      const double played = sameMover ? before[i + 1] : -before[i + 1];
      EXPECT_EQ(m["bestValue"].get<double>(), before[i]);
      EXPECT_EQ(m["value"].get<double>(), played);
      EXPECT_EQ(m["loss"].get<double>(), before[i] - played);
    }
  }
}

TEST(ReviewCommandTest, WritesExactlyTheFieldsOfEachMoveAndTheTotals) {
  const auto r = RunCli("review --json --depth 2 --exact-empties 0 --moves f5d6c3d3");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::vector<json> lines = JsonLines(r.out);
  ASSERT_EQ(lines.size(), 5u);
  const std::set<std::string> fields = {"ply",   "color",     "move",       "value",
                                        "best",  "bestValue", "loss",       "class",
                                        "exact", "tactics",   "bestTactics"};
  for (std::size_t i = 0; i < 4; ++i) {
    // Comparing whole sets catches an extra field as well as a missing one.
    std::set<std::string> keys;
    for (const auto& [key, value] : lines[i].items()) keys.insert(key);
    EXPECT_EQ(keys, fields);
    EXPECT_EQ(lines[i]["ply"], i + 1);
    EXPECT_EQ(lines[i]["color"], i % 2 == 0 ? "black" : "white");
  }
  const json& totals = lines[4]["totals"];
  EXPECT_EQ(totals["black"]["moves"], 2);
  EXPECT_EQ(totals["white"]["moves"], 2);
  // Each move falls in exactly one class, so black's class counts must add up to black's two
  // moves.
  int classes = 0;
  for (const auto& [name, count] : totals["black"]["classes"].items()) classes += count.get<int>();
  EXPECT_EQ(classes, 2);
}

// The pass gets no line and no place in white's total, so both lines are black's. The value is 64
// although only 11 discs stand at the end, as the empty squares count for the winner.
TEST(ReviewCommandTest, ReviewsAGameFromASetUpPositionWithAPass) {
  // Black a1 takes b1; white then has no move, and black's a8 takes b8 and
  // leaves white without a disc.
  const auto r = RunCli(
      "review --json --exact-empties 60 --moves a1a8 --position "
      "\"-OX------------------------------------------------------OXXXXXX X\"");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::vector<json> lines = JsonLines(r.out);
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(lines[i]["color"], "black");
    EXPECT_EQ(lines[i]["value"], 64);
    EXPECT_EQ(lines[i]["bestValue"], 64);
    EXPECT_EQ(lines[i]["class"], "best");
    EXPECT_TRUE(lines[i]["exact"].get<bool>());
  }
  EXPECT_EQ(lines[2]["totals"]["black"]["moves"], 2);
  EXPECT_EQ(lines[2]["totals"]["white"]["moves"], 0);
}

TEST(ReviewCommandTest, TheTableNamesTacticsInTheLanguage) {
  // f5 turns only e5, so the table has a one-disc tactic to name in either language.
  const auto en = RunCli("review --lang en --depth 2 --exact-empties 0 --moves f5d6");
  ASSERT_EQ(en.status, 0) << en.out;
  EXPECT_NE(en.out.find("Flip One Disc"), std::string::npos) << en.out;
  EXPECT_NE(en.out.find("black: 1 moves, total loss"), std::string::npos) << en.out;
  const auto ja = RunCli("review --lang ja --depth 2 --exact-empties 0 --moves f5d6");
  ASSERT_EQ(ja.status, 0) << ja.out;
  EXPECT_NE(ja.out.find("一石返し"), std::string::npos) << ja.out;
}

TEST(ReviewCommandTest, DrawsTheGraphIntoAPng) {
  const std::string path = ::testing::TempDir() + "/review-graph.png";
  // A graph left by an earlier run would otherwise satisfy the signature check even if nothing was
  // written now.
  std::remove(path.c_str());
  const auto r = RunCli("review --depth 2 --exact-empties 0 --moves f5d6c3d3 --png " + path);
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream png(path, std::ios::binary);
  // The zeroed buffer makes a missing or short file compare unequal instead of reading undefined
  // bytes.
  char signature[8] = {};
  png.read(signature, sizeof signature);
  EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  const auto bad =
      RunCli("review --depth 2 --exact-empties 0 --moves f5 --png /dev/null/graph.png");
  // /dev/null is not a folder, so the path cannot be opened. A failed write exits with 1, while
  // bad arguments exit with 2.
  EXPECT_EQ(bad.status, 1) << bad.out;
  EXPECT_NE(bad.out.find("cannot write"), std::string::npos) << bad.out;
}

TEST(ReviewCommandTest, BadInputEndsWithStatus2AndAReason) {
  struct Case {
    std::string args;
    std::string reason;
  };
  // The first Case fixes the element type for the braces after it. The cases cover a missing
  // source of moves, an illegal move, an option without its partner, a game number below 1, a
  // count above 60 and an unknown option.
  for (const Case& c : {Case{"", "give the --moves"},
                        {"--moves f5f5", "move 2 (f5)"},
                        {"--moves f5 --game 3", "--game needs --wthor"},
                        {"--wthor " + Wthor("WTH_2004.wtb") + " --game 0", "holds games 1 to"},
                        {"--moves f5 --exact-empties 61", "--exact-empties"},
                        {"--moves f5 --colour black", "--colour"}}) {
    const auto r = RunCli("review " + c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.out.find(c.reason), std::string::npos) << c.args << ": " << r.out;
  }
}

// Without a count the command gives three hints, best first. Their values are estimates here, not
// exact results, so the best one is compared with the search within 0.01.
TEST(HintCommandTest, TheBestHintIsTheMoveOfTheSearchAtLevel8) {
  for (const char* moves : {"f5", "f5d6c3d3c4f4f6f3e6e7d7", "f5f6e6f4e3c5c4e7b5d3"}) {
    const auto hint = RunCli(std::string("hint --json --lang en --moves ") + moves);
    ASSERT_EQ(hint.status, 0) << hint.out;
    const json hints = json::parse(hint.out);
    ASSERT_EQ(hints.size(), 3u) << moves;
    for (std::size_t i = 1; i < hints.size(); ++i) {
      EXPECT_GE(hints[i - 1]["value"].get<double>(), hints[i]["value"].get<double>());
    }
    for (const json& h : hints) {
      EXPECT_FALSE(h["exact"].get<bool>());
      EXPECT_TRUE(h["name"].is_string()) << h;
    }
    const auto search = RunCli(std::string("search --level 8 --json --moves ") + moves);
    ASSERT_EQ(search.status, 0) << search.out;
    const json best = json::parse(search.out);
    EXPECT_EQ(hints[0]["move"], best["move"]) << moves;
    EXPECT_NEAR(hints[0]["value"].get<double>(), best["value"].get<double>(), 0.01) << moves;
  }
}

TEST(HintCommandTest, IsExactFrom14Empties) {
  // 2004 game 5 after 46 moves: 14 empty squares.
  const auto db = RunCli("annotate --json --wthor " + Wthor("WTH_2004.wtb") + " --game 5");
  ASSERT_EQ(db.status, 0) << db.out;
  std::string moves;
  for (const json& m : JsonLines(db.out)) moves += m["move"].get<std::string>();
  // 46 moves are 92 characters, and 60 - 46 leaves the 14 empties at which hints turn exact.
  const std::string prefix = moves.substr(0, 2 * 46);
  const auto hint = RunCli("hint --json --moves " + prefix);
  ASSERT_EQ(hint.status, 0) << hint.out;
  const json hints = json::parse(hint.out);
  ASSERT_FALSE(hints.empty());
  for (const json& h : hints) EXPECT_TRUE(h["exact"].get<bool>()) << h;
  const auto search = RunCli("search --level 12 --json --moves " + prefix);
  ASSERT_EQ(search.status, 0) << search.out;
  // Exact values must be equal without tolerance. Only the value is compared, since several moves
  // can share the best one.
  EXPECT_EQ(hints[0]["value"].get<double>(), json::parse(search.out)["value"].get<double>());
}

TEST(HintCommandTest, AFinishedGameOrAnIllegalMoveEndsWithStatus2) {
  const std::string passAfterA1 =
      "--position \"-OX------------------------------------------------------OXXXXXX X\"";
  // The position itself is playable: it is a1 and then a8 that take white's last discs and end the
  // game, so the refusal depends on the moves being applied first.
  for (const auto& [args, reason] : {std::pair{"--moves a1a8 " + passAfterA1, "the game is over"},
                                     {std::string("--moves f5f5"), "move 2 (f5)"}}) {
    const auto r = RunCli("hint " + args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.out.find(reason), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace reversi::test
