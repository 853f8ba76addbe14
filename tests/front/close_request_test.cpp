// A close request (the window's button, Ctrl+Q, SIGTERM, SIGINT) saves what
// the application pause saves, then quits; signals also end a script line
// that would run for hours, and a read of the script from standard input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "run_reversi.h"

namespace reversi::front_test {
namespace {

// The program headless with its script on a pipe; Signal() sends a signal
// once the script has printed its state, then waits for the exit status.
class Running {
 public:
  Running(const std::string& dir, const std::string& args) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[1]);
      ::close(out[0]);
      const std::string cmd =
          "cd '" + dir +
          "' && exec '" REVERSI_BIN_DIR "/reversi' --headless --quiet --data-dir data " + args;
      ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    script_ = in[1];
    output_ = out[0];
  }
  ~Running() {
    if (script_ >= 0) ::close(script_);
    if (output_ >= 0) ::close(output_);
  }
  void Send(const std::string& lines) {
    ASSERT_EQ(::write(script_, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  }
  // Reads until "state: " has been printed (the script has got that far).
  bool AwaitState() {
    std::string seen;
    char c;
    while (seen.find("state: ") == std::string::npos && ::read(output_, &c, 1) == 1) seen += c;
    return seen.find("state: ") != std::string::npos;
  }
  // The exit status after the signal.
  int Signal(int signal) {
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int script_ = -1;
  int output_ = -1;
};

struct Case {
  const char* name;
  int signal;
  const char* args;
  const char* change;  // script lines changing options, then printing the state
  const char* busy;  // a line still running when the signal comes ("" : waiting for the next line)
};

class CloseBySignal : public ReversiRun, public ::testing::WithParamInterface<Case> {};

TEST_P(CloseBySignal, SavesTheOptionsAndEndsAtOnce) {
  const Case& c = GetParam();
  Running program(dir_.string(), c.args);
  program.Send(std::string(c.change) + "print-state\n" + c.busy);
  ASSERT_TRUE(program.AwaitState());
  EXPECT_EQ(program.Signal(c.signal), 128 + c.signal);
  const data::OptionRecord saved = Files().LoadOptionData();
  EXPECT_FALSE(saved.isHintOff);
  EXPECT_EQ(saved.angleNo, 0);
}

constexpr const char* kInMatch =
    "wait-idle 30\ntap-object Game/OptionButton\nwait-scene Option_Game 2\nframes 5\n"
    "tap-object Option_Game/HintOn\ntap-object Option_Game/Angle0\nframes 2\n";
constexpr const char* kMatchArgs = "--lang en --scene Game --mode ai --level 1";

INSTANTIATE_TEST_SUITE_P(
    Signals, CloseBySignal,
    ::testing::Values(
        Case{"TermDuringFrames", SIGTERM, kMatchArgs, kInMatch, "frames 10000000\n"},
        // The option dialog is open: the board never becomes idle.
        Case{"IntDuringWaitIdle", SIGINT, kMatchArgs, kInMatch, "wait-idle 86400\n"},
        Case{"TermWhileReadingTheScript", SIGTERM, kMatchArgs, kInMatch, ""},
        Case{"TermWhileTheComputerThinks", SIGTERM, "--lang en --scene Game --mode ai --level 12",
             "wait-idle 30\ntap-legal\nframes 1\ntap-object Game/OptionButton\nwait-scene "
             "Option_Game 2\nframes 5\n"
             "tap-object Option_Game/HintOn\ntap-object Option_Game/Angle0\n",
             "frames 10000000\n"},
        Case{"TermOverTheTitlesOptions", SIGTERM, "--lang en",
             "wait-scene Terms 2\nseconds 1.1\ntap-object AcceptButton\nwait-scene Title "
             "2\nwait-title-active 6\n"
             "tap-object OptionButton\nwait-scene Option_Title 1\nframes 30\n"
             "tap-object Option_Title/Hint/On\ntap-object Option_Title/Angle0\nframes 2\n",
             "frames 10000000\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reversi::front_test
