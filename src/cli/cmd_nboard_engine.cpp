/*
 * Turns protocol lines into searches and text answers. Handle runs on the reader thread; a command
 * that changes the game or the depth first stops the search thread, so no answer about the old
 * state follows it. Hint, Go and Analyze copy the position and depths, then post a job that prints
 * its own answer through LineOutput, whose lock both threads share. The reader thread alone uses
 * game_, depths_ and log_, while search_ belongs to the jobs, except for StopExact, which the
 * thread's stop hook calls.
 */
#include "cli/cmd_nboard_engine.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "records/ggf.h"

namespace reversi::cli {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Rounds to the given number of decimals: 1.254 with 2 gives "1.25", 1.5 with 3 gives "1.500".
std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Exact values are whole discs; the evaluation is shown to a hundredth.
std::string EvalText(const MoveValue& v) { return Fixed(v.value, v.exact ? 0 : 2); }

std::string MoveText(const MoveValue& v) { return v.move ? SquareName(*v.move) : "PA"; }

std::string DepthText(const MoveValue& v, ai::LevelDepths depths) {
  return v.exact ? "100%" : std::to_string(depths.depth);
}

}  // namespace

// The lock covers text, newline and flush together, so a job's line cannot be split by one from
// the reader thread.
void LineOutput::Line(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  out_ << text << '\n' << std::flush;
}

// search_ shares abort_ with thread_, so a stop reaches both the heuristic and the exact search.
// The weights are held by reference inside search_ and must outlive the engine.
NboardEngine::NboardEngine(const ai::WeightSource& weights, ai::LevelDepths depths, LineOutput& out,
                           std::ostream& log)
    : search_(weights, abort_),
      depths_(depths),
      out_(out),
      log_(log),
      thread_(abort_, [this](bool stopping) { search_.StopExact(stopping); }) {}

NboardEngine::~NboardEngine() = default;

void NboardEngine::Finish() { thread_.WaitIdle(); }

bool NboardEngine::Handle(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  if (command == "nboard") {
    out_.Line("set myname reversi");
  } else if (command == "ping") {
    std::string n;
    in >> n;
    // StopAll returns only once the running job has ended, so no line of an earlier search can
    // come after the pong.
    thread_.StopAll();
    out_.Line("pong " + n);
  } else if (command == "set") {
    std::string what;
    in >> what;
    // Takes the rest of the line whole, because the text of a game may contain spaces.
    std::string rest;
    std::getline(in >> std::ws, rest);
    if (what == "depth") {
      thread_.StopAll();
      int depth = 0;
      // Text that is no number leaves depth at 0 and fails the range check; the old depths then
      // stay in force.
      if (std::istringstream(rest) >> depth && depth >= 1 && depth <= 60) {
        depths_ = NboardDepths(depth);
      } else {
        log_ << "nboard: set depth wants 1-60, got \"" << rest << "\"\n";
      }
    } else if (what == "game") {
      thread_.StopAll();
      SetGame(rest);
    }
    // set contempt and anything else: accepted, nothing to change.
  } else if (command == "move") {
    thread_.StopAll();
    std::string move;
    in >> move;
    Move(move);
  } else if (command == "hint") {
    // A missing count keeps the 1, and an unreadable one is set to 0 by the stream and raised to 1
    // below.
    int count = 1;
    in >> count;
    Hint(std::max(count, 1));
  } else if (command == "go") {
    Go();
  } else if (command == "analyze") {
    Analyze();
  } else if (command == "learn") {
    thread_.StopAll();
    out_.Line("learned");
  } else if (command == "quit") {
    // Quit drops answers still pending, whereas the end of the input goes through Finish, which
    // lets them complete.
    thread_.StopAll();
    return false;
  }
  return true;
}

// Only the first game of the text is used. game_ is replaced as the last step, so an error in
// parsing or replaying leaves the previous game in place.
void NboardEngine::SetGame(const std::string& text) {
  const auto games = records::ParseGgf(text);
  if (!games) {
    log_ << "nboard: set game: " << games.error << "\n";
    return;
  }
  auto replay = records::ReplayGgf(games.value->front());
  if (!replay) {
    log_ << "nboard: set game: " << replay.error << "\n";
    return;
  }
  game_ = std::move(*replay.value);
}

void NboardEngine::Move(const std::string& text) {
  // Cuts off evaluation and time: "d3/1.20/5" becomes "d3". Without a slash, find gives npos and
  // substr keeps the whole text.
  const auto move = records::ParseMoveName(text.substr(0, text.find('/')));
  const std::string error = move ? game_.Play(*move) : "not a square or PA";
  if (!error.empty()) log_ << "nboard: move " << text << ": " << error << "\n";
}

// TakeNodes resets the counter, so a report does not count nodes already reported.
void NboardEngine::NodeStats(double seconds) {
  out_.Line("nodestats " + std::to_string(search_.TakeNodes()) + " " + Fixed(seconds, 3));
}

void NboardEngine::Hint(int count) {
  // The job gets copies: the reader thread may take further lines before the job starts.
  const BoardSetup position = game_.Current();
  const ai::LevelDepths depths = depths_;
  thread_.Post([this, position, depths, count] {
    const auto start = Clock::now();
    out_.Line(NboardSearch::IsExact(position, depths)
                  ? "status solving exactly"
                  : "status searching at depth " + std::to_string(depths.depth));
    const std::vector<MoveValue> moves = search_.EveryMove(position, depths);
    for (std::size_t i = 0; i < moves.size() && i < static_cast<std::size_t>(count); ++i) {
      out_.Line("search " + MoveText(moves[i]) + " " + EvalText(moves[i]) + " 0 " +
                DepthText(moves[i], depths));
    }
    NodeStats(SecondsSince(start));
  });
}

void NboardEngine::Go() {
  const BoardSetup position = game_.Current();
  const ai::LevelDepths depths = depths_;
  thread_.Post([this, position, depths] {
    const auto start = Clock::now();
    out_.Line("status thinking");
    const MoveValue best = search_.Best(position, depths);
    const double seconds = SecondsSince(start);
    NodeStats(seconds);
    out_.Line("=== " + MoveText(best) + "/" + EvalText(best) + "/" + Fixed(seconds, 2));
  });
}

void NboardEngine::Analyze() {
  // Each position is valued for its own side to move, so the sign changes its point of view along
  // the game. The printed index starts at 0.
  const std::vector<BoardSetup> positions = game_.Positions();
  const ai::LevelDepths depths = depths_;
  thread_.Post([this, positions, depths] {
    const auto start = Clock::now();
    out_.Line("status analyzing " + std::to_string(positions.size()) + " positions");
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const MoveValue v = search_.Value(positions[i], positions[i].isBlackToMove, depths);
      out_.Line("analysis " + std::to_string(i) + " " + EvalText(v));
    }
    NodeStats(SecondsSince(start));
  });
}

}  // namespace reversi::cli
