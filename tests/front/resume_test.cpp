// CONTINUE on the title: the match kept by one run of the program, closed
// or killed between moves, is continued by the next at the same move.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "data/match_file.h"
#include "run_reversi.h"

namespace reversi::front_test {
namespace {

using nlohmann::json;

// What the continued match must show as it was.
json Match(const json& state) {
  // StateOf gives null for a run that printed no state; it is passed on as it is, since a null has
  // no keys to look up.
  if (state.is_null()) return state;
  return {{"position", state["position"]},
          {"moves", state["moves"]},
          {"turn", state["turn"]},
          {"help", state["help"]["count"]},
          {"match", state["match"]}};
}

// There is no step for the terms here: an earlier run on the same data folder must have accepted
// them. The long idle wait leaves the computer time to finish a move of its own.
constexpr const char* CONTINUE =
    "wait-scene Title 2\n"
    "wait-title-active 6\n"
    "tap-object ContinueButton\n"
    "wait-scene Game 3\n"
    "wait-idle 600\n"
    "print-state\n"
    "quit\n";

class Resume : public ReversiRun {
 protected:
  // The storage folder below the data folder that Play gives the program, read here by the test's
  // own process.
  data::MatchFile File() const { return data::MatchFile((dir_ / "data" / "storage").string()); }
};

TEST_F(Resume, AMatchClosedBetweenMovesContinuesAtTheSameMove) {
  // Three moves are tapped and Backspace takes one back, so f5 and d6 remain: the 2 moves that the
  // second run logs.
  const Outcome first = Play(
      std::string(kAcceptTerms) +
          "tap-object Vs2PButton\nwait-scene Game 3\nwait-idle 30\n"
          "tap-square f5\nwait-idle 30\ntap-square d6\nwait-idle 30\ntap-square c3\nwait-idle 30\n"
          "key Backspace\nwait-idle 30\nprint-state\nclose\n",
      "--lang en");
  ASSERT_EQ(first.status, 0) << first.output;
  const Outcome second = Play(CONTINUE, "--lang en");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(second.Logged({"ContinueButton: the kept match, 2 moves"}));
  EXPECT_EQ(Match(StateOf(second.output)), Match(StateOf(first.output)));
  // The two moves alone would look like a game without a take-back, so the flag has to be stored
  // beside them.
  EXPECT_EQ(StateOf(second.output)["match"]["assisted"], true)
      << "the take-back is kept with the match";
}

TEST_F(Resume, AMatchKilledBetweenMovesContinuesAtTheSameMoveTheComputerPlaying) {
  // The program plays against the computer (the setting dialog's level 1)
  // and then runs on until it is killed.
  const std::filesystem::path script = dir_ / "kill.txt";
  // Play returns once the program has ended, and this run is meant to be killed during its long
  // last wait, so it is started by hand below. The script uses tap-legal because the computer's
  // replies, and with them the legal squares, are not fixed here.
  std::ofstream(script)
      << kAcceptTerms
      << "tap-object VsAIButton\nwait-scene Setting 1\nseconds 0.5\ntap-object StartButton\n"
         "wait-scene Game 3\nwait-idle 60\n"
         "tap-legal\nwait-idle 600\ntap-legal\nwait-idle 600\ntap-legal\nwait-idle 600\n"
         "print-state\nseconds 100000\n";
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  // The child works in dir_, so its relative data folder is the one Play uses afterwards. If execl
  // fails, _exit ends the child at once, so that it does not run on as a second copy of the tests.
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::chdir(dir_.c_str());
    ::execl(REVERSI_BIN_DIR "/reversi", "reversi", "--headless", "--data-dir", "data", "--lang",
            "en", "--script", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string printed;
  char buf[4096];
  // A read may end in the middle of the line, hence the wait for a newline at the end as well.
  // Output that stops early leaves the loop through n <= 0, which works because the parent has
  // closed its own write end.
  while (printed.find("state: {") == std::string::npos || printed.back() != '\n') {
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    printed.append(buf, static_cast<size_t>(n));
  }
  const json before = StateOf(printed);
  ASSERT_FALSE(before.is_null()) << printed;
  // Killed once the worker has written the last move (it writes in move order).
  for (int i = 0; i < 500; ++i) {
    // There are up to 500 tries 10 ms apart, about five seconds. If the moves never match, the
    // test goes on and the comparison after the restart decides.
    const std::optional<MatchSetup> kept = File().Load();
    if (kept && kept->moves == before["moves"]) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(out[0]);
  // The program ended by the signal and not by an exit of its own, so no closing step can have
  // saved the match.
  ASSERT_TRUE(WIFSIGNALED(status));

  const Outcome second = Play(CONTINUE, "--lang en");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(Match(StateOf(second.output)), Match(before));
  // The file is still there after the second run has quit, with the level and the mode of the
  // first.
  const std::optional<MatchSetup> kept = File().Load();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->level, 1);
  EXPECT_TRUE(kept->isAIMode);
}

TEST_F(Resume, ADamagedFileIsLoggedRemovedAndOffersNoContinue) {
  ASSERT_EQ(Play(std::string(kAcceptTerms) + "quit\n", "--lang en").status, 0);
  // The first f5 can be played and the second falls on the disc already there, so the fault lies
  // in the moves and not in the form of the file.
  std::ofstream(File().path())
      << "reversi-match 1\nmode ai\nlevel 3\nfirst person\nassisted no\nmoves f5f5\n";
  const Outcome r =
      Play("wait-scene Title 2\nwait-title-active 6\nexpect-inactive ContinueButton\nquit\n",
           "--lang en");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.Logged({"is ignored and removed: moves: f5 is occupied"}));
  EXPECT_FALSE(std::filesystem::exists(File().path()));
}

TEST_F(Resume, ARetryFromThePauseDialogDiscardsTheKeptMatch) {
  // Two moves give a match to keep. The new match has none when the run quits, so a file left at
  // the end would point to the old one.
  const Outcome r = Play(std::string(kAcceptTerms) +
                             "tap-object Vs2PButton\nwait-scene Game 3\nwait-idle 30\n"
                             "tap-square f5\nwait-idle 30\ntap-square d6\nwait-idle 30\n"
                             "tap-object StopButton\nwait-object StopDialog 2\nseconds "
                             "0.5\ntap-object Stop/RetryButton\n"
                             "wait-object HouseAd 5\nframes 30\ntap-object CloseAd\nwait-scene "
                             "Game 5\nwait-idle 30\nquit\n",
                         "--lang en");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(std::filesystem::exists(File().path()))
      << "the old match, written as its screen closed, is gone";
}

}  // namespace
}  // namespace reversi::front_test
