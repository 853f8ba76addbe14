// The game screen's hints against reversi-cli: the same three moves with
// the same values and tactics, and the best of them as good as the move of
// `reversi-cli search --level 8`.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "run_reversi.h"

namespace reversi::front_test {
namespace {

using nlohmann::json;

// A game of the 2025 WTHOR records (the first of the file).
constexpr const char* GAME =
    "f5d6c5f4e3c6d3f6e6b5c4f3d7c7b6e8a6e7c8a4b4e2d8b8f1d2g5c3b3c2e1g4f2h4g3h3a3a2f7d1c1b2b1f8g6h5h7"
    "b7a8a7g8g2h1g1h2"
    "a1h6g7a5";

std::string Output(const std::string& command) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  ::pclose(p);
  return out;
}

class Hints : public ReversiRun, public ::testing::WithParamInterface<int> {};

TEST_P(Hints, AreThoseOfTheCommandLineAndAsGoodAsTheLevel8Search) {
  const std::string moves = std::string(GAME).substr(0, static_cast<size_t>(GetParam()) * 2);
  std::string script = "wait-idle 30\n";
  for (size_t i = 0; i < moves.size(); i += 2)
    script += "tap-square " + moves.substr(i, 2) + "\nwait-idle 30\n";
  script += "key H\nwait-hint 60\nprint-state\nkey H\nframes 1\nprint-state\nquit\n";
  const Outcome r = Play(script, "--lang en --scene Game --mode 2p");
  ASSERT_EQ(r.status, 0) << r.output;
  const size_t first = r.output.find("state: {");
  ASSERT_NE(first, std::string::npos);
  const json shown = StateOf(r.output.substr(0, r.output.find('\n', first)));
  ASSERT_EQ(shown["moves"], moves);
  ASSERT_EQ(shown["hint"]["state"], "shown") << r.output;
  EXPECT_EQ(StateOf(r.output)["hint"]["state"], "off") << "a second H removes them";

  const json cli = json::parse(
      Output("'" REVERSI_BIN_DIR "/reversi-cli' hint --lang en --json --moves " + moves));
  const json& game = shown["hint"]["moves"];
  ASSERT_EQ(game.size(), cli.size());
  for (size_t i = 0; i < cli.size(); ++i) {
    EXPECT_EQ(game[i]["move"], cli[i]["move"]) << i;
    EXPECT_NEAR(game[i]["value"].get<double>(), cli[i]["value"].get<double>(), 0.006) << i;
    EXPECT_EQ(game[i]["tactics"], cli[i]["tactics"].is_null() ? json("") : cli[i]["tactics"]) << i;
  }
  if (game[0]["exact"]) return;  // from 14 empties the hint is exact; the level-8 search is not
  const json search = json::parse(
      Output("'" REVERSI_BIN_DIR "/reversi-cli' search --level 8 --json --moves " + moves));
  // Moves of equal value come in square order in the hint: the search's may be any of them.
  bool found = false;
  for (const json& m : game) {
    if (m["move"] == search["move"]) {
      found = true;
      EXPECT_NEAR(m["value"].get<double>(), game[0]["value"].get<double>(), 0.006)
          << "the search's move is a best one";
    }
  }
  EXPECT_TRUE(found) << search.dump();
}

// The middle game, and exact (14 empties).
INSTANTIATE_TEST_SUITE_P(Moves, Hints, ::testing::Values(20, 46), [](const auto& info) {
  return "After" + std::to_string(info.param) + "Moves";
});

}  // namespace
}  // namespace reversi::front_test
