// The probe of the program's state for scripts, the close request and object
// paths, run on the `reversi` program headless.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rules/match.h"
#include "rules/notation.h"
#include "run_reversi.h"

namespace reversi::front_test {
namespace {

using Probe = ReversiRun;
using nlohmann::json;

// The JSON of every "state: " line, in order.
std::vector<json> States(const Outcome& r) {
  // Goes through the whole output, standard line by line or not, and keeps the order in which the
  // script printed the states, so index 0 is the first print-state. A text that is not valid JSON
  // makes json::parse throw, which fails the test.
  std::vector<json> states;
  for (size_t at = r.output.find("state: "); at != std::string::npos;
       at = r.output.find("state: ", at + 1)) {
    // The JSON starts 7 characters after the hit, past "state: ". With no newline after it, end is
    // npos and the count still reaches beyond the text, so substr takes all that remains.
    const size_t end = r.output.find('\n', at);
    states.push_back(json::parse(r.output.substr(at + 7, end - at - 7)));
  }
  return states;
}

// The position after a move list from the start, as the probe writes it.
std::string PositionAfter(const std::string& moves) {
  Match match;
  // A list that does not parse counts as no moves here, so the result is then the starting
  // position.
  const std::vector<Position> squares =
      ParseMoveList(moves).value.value_or(std::vector<Position>{});
  for (Position p : squares) {
    // An EXPECT and not an ASSERT, because an ASSERT can stand only in a function that returns
    // void. Replaying through Match makes the expected text independent of the running program.
    EXPECT_NE(match.OnBoardTouch(p.row, p.col), MoveOutcome::IGNORED) << moves;
  }
  return BoardSetupText({match.reversi.Clone(), match.isBlackTurn});
}

// The person moves first, so the first idle moment is the person's turn with no move played.
constexpr const char* kMatch = "--lang en --scene Game --mode ai --level 1 --first player";

TEST_F(Probe, PrintStateFollowsTheMatchMoveByMove) {
  // The second state is printed one frame after the tap: the move is already in the position while
  // its discs still turn, hence "animating".
  Outcome r = Play(
      "wait-idle 30\nprint-state\ntap-square f5\nframes 1\nprint-state\nwait-idle "
      "30\nprint-state\nquit\n",
      kMatch);
  ASSERT_EQ(r.status, 0) << r.output;
  const std::vector<json> s = States(r);
  ASSERT_EQ(s.size(), 3u) << r.output;
  EXPECT_EQ(s[0]["scenes"], json::array({"Game"}));
  EXPECT_EQ(s[0]["position"], PositionAfter(""));
  EXPECT_EQ(s[0]["moves"], "");
  EXPECT_EQ(s[0]["turn"], "person");
  EXPECT_EQ(s[0]["help"], json({{"visible", true}, {"page", 0}, {"count", 0}}));
  EXPECT_EQ(s[1]["moves"], "f5");
  EXPECT_EQ(s[1]["turn"], "animating");
  EXPECT_EQ(s[1]["position"], PositionAfter("f5"));
  // The computer has answered: the probe's position is the one its moves give.
  const std::string moves = s[2]["moves"];
  // Two squares of two characters each, the person's f5 and one answer, as in "f5d6".
  ASSERT_EQ(moves.size(), 4u) << moves;
  EXPECT_EQ(moves.substr(0, 2), "f5");
  EXPECT_EQ(s[2]["position"], PositionAfter(moves));
  EXPECT_EQ(s[2]["turn"], "person");
  for (const char* member : {"version", "isBGMOff", "isSEOff", "isEffectOff", "isHintOff",
                             "angleNo", "isDecideTerms", "isLanguageJapanese"})
    EXPECT_TRUE(s[2]["options"].contains(member)) << member;
}

TEST_F(Probe, PathsTellTheGameScreensButtonsFromTheOptionDialogs) {
  Outcome r = Play(
      "wait-idle 30\nprint-touch Game/StopButton\ntap-object Game/OptionButton\nwait-scene "
      "Option_Game 2\nframes 5\n"
      "print-touch Option_Game/StopButton\n"
      "tap-object Option_Game/HintOn\nframes 2\nprint-state\n"
      "tap-object Option_Game/BackButton\nframes 20\nprint-state\n"
      "wait-object Option_Game/BackButton 0.1\n",
      kMatch);
  // The last wait is meant to fail: the dialog has closed, so its button cannot be found within
  // 0.1 s and the run ends with status 1.
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_TRUE(r.Logged({"touch Game/StopButton ", "touch Option_Game/StopButton ",
                        "wait-object Option_Game/BackButton: no active object"}));
  const std::vector<json> s = States(r);
  ASSERT_EQ(s.size(), 2u) << r.output;
  EXPECT_EQ(s[0]["scenes"], json::array({"Game", "Option_Game"}));
  EXPECT_EQ(s[0]["options"]["isHintOff"], false);
  EXPECT_EQ(s[1]["scenes"], json::array({"Game"}));
}

TEST_F(Probe, CloseSavesWhatThePauseSavesAndEndsTheScript) {
  // There is no quit: close has to end the run by itself, before the print-state that follows it.
  // The two options changed in the dialog are then read back from the saved file.
  Outcome r = Play(
      "wait-idle 30\ntap-object OptionButton\nwait-scene Option_Game 2\nframes 5\n"
      "tap-object HintOn\ntap-object Angle0\nframes 2\nclose\nprint-state\n",
      kMatch);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.find("state: "), std::string::npos) << "the script ends at the close";
  const data::OptionRecord saved = Files().LoadOptionData();
  EXPECT_FALSE(saved.isHintOff);
  EXPECT_EQ(saved.angleNo, 0);
}

}  // namespace
}  // namespace reversi::front_test
