// reversi-cli match: games between two engines — our computer player at a
// level (1-12, with the shipped weights, all-zero weights or a weight file)
// or any program that speaks GTP, such as gtp-rhino — with alternating
// colours from varied openings, and a summary of wins, losses, draws and
// the mean disc difference.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "ai/monte_carlo.h"
#include "ai/search.h"
#include "ai/weights.h"
#include "cli/child_groups.h"
#include "cli/command.h"
#include "rules/match.h"
#include "rules/notation.h"

namespace reversi::cli {
namespace {

// --- engines ----------------------------------------------------------------

class MatchEngine {
 public:
  // PlayGame deletes engines through this base class, and GtpPlayer's destructor must run then to
  // end its child process.
  virtual ~MatchEngine() = default;
  virtual std::string Name() const = 0;
  // A new game from the start position; the engine plays `isBlack`.
  virtual void NewGame(bool isBlack) = 0;
  // A move of either side, as played (the side is the one to move before).
  virtual void Played(Position move, bool byBlack) = 0;
  // The side `byBlack` passes (it has no move).
  virtual void Passed(bool /*byBlack*/) {}
  // Own move; the side to move has a legal move. None: the engine gave up
  // or answered something unusable (`Problem` says what).
  virtual std::optional<Position> Choose(const Match& match) = 0;
  std::string Problem() const { return problem_; }

 protected:
  std::string problem_;
};

// The search keeps its own board, so it has to hear of each move through Played. Levels 1 to 3
// choose from the Match alone, but their search is kept up to date as well.
class LevelEngine : public MatchEngine {
 public:
  // Only the low 32 bits of the seed are used. The weights are shared between engines and
  // read-only.
  LevelEngine(int level, std::shared_ptr<const ai::WeightSource> weights, std::string weightsName,
              std::uint64_t seed)
      : level_(level),
        weights_(std::move(weights)),
        weightsName_(std::move(weightsName)),
        random_(static_cast<std::uint32_t>(seed)) {}

  std::string Name() const override {
    return "level " + std::to_string(level_) +
           (weightsName_.empty() ? "" : " (" + weightsName_ + ")");
  }
  void NewGame(bool isBlack) override {
    // A fresh search per game drops the position of the last one. NewGame must come before Played
    // or Choose, which use search_ without a null check.
    search_ = std::make_unique<ai::AISearch>(*weights_, level_);
    search_->SetAITurn(isBlack);
  }
  void Played(Position move, bool) override { search_->PutStone(move.row, move.col); }
  // As the match controller chooses: level 1 a random legal
  // move, 2-3 random playouts, 4-12 the search, replaced by the playout
  // choice when its answer is not a legal move.
  std::optional<Position> Choose(const Match& match) override {
    if (level_ == 1) return ai::RandomPut(match.reversi, match.isBlackTurn, random_);
    if (level_ <= 3) {
      return ai::MonteCarloSearch(match.reversi, match.isBlackTurn, level_, random_);
    }
    // Search takes no position: it works from the moves handed over by Played. The on-board test
    // comes first, so AcceptableFlips is not asked about a square outside the board.
    const Position p = search_->Search();
    if (p.IsOnBoard() && match.AcceptableFlips(p.row, p.col)) return p;
    ++fallbacks_;
    return ai::MonteCarloSearch(match.reversi, match.isBlackTurn, level_, random_);
  }
  int Fallbacks() const { return fallbacks_; }

 private:
  int level_;
  std::shared_ptr<const ai::WeightSource> weights_;
  std::string weightsName_;
  ai::PlayoutRandom random_;
  std::unique_ptr<ai::AISearch> search_;
  int fallbacks_ = 0;
};

// A GTP engine in a child process, one per game.
class GtpPlayer : public MatchEngine {
 public:
  explicit GtpPlayer(std::string command) : command_(std::move(command)) {}
  ~GtpPlayer() override { Stop(); }

  std::string Name() const override { return command_; }

  void NewGame(bool isBlack) override {
    isBlack_ = isBlack;
    // The child is started by the first NewGame, not by the constructor, and a running one is
    // reused.
    if (pid_ <= 0) Start();
    Ask("boardsize 8");
    Ask("clear_board");
  }
  void Played(Position move, bool byBlack) override {
    // genmove both chooses a move and plays it on the engine's own board, so sending it again as
    // "play" would name an occupied square. Opening moves were not generated, so they are sent
    // even for the engine's own side.
    if (generated_ && byBlack == isBlack_ && *generated_ == move) {
      generated_.reset();  // its own move, already played by genmove
      return;
    }
    Ask(std::string("play ") + (byBlack ? "black " : "white ") + SquareName(move));
  }
  // Sent for either side, since the engine's board has to know whose turn it is before the next
  // genmove.
  void Passed(bool byBlack) override {
    Ask(std::string("play ") + (byBlack ? "black" : "white") + " pass");
  }
  std::optional<Position> Choose(const Match& match) override {
    const auto reply = Ask(std::string("genmove ") + (match.isBlackTurn ? "black" : "white"));
    if (!reply) return std::nullopt;
    std::string word;
    // Takes the first word only, so trailing text in the reply does no harm.
    std::istringstream(*reply) >> word;
    const auto p = ParseSquare(word);
    // The engine's word is checked against our own board. Anything that is not a square, or flips
    // nothing, becomes a problem text, which PlayGame turns into a forfeit.
    if (!p || !match.AcceptableFlips(p->row, p->col)) {
      problem_ = "genmove answered \"" + *reply + "\"";
      return std::nullopt;
    }
    // Remembered until PlayGame reports this same move through Played.
    generated_ = p;
    return p;
  }

 private:
  // Two pipes: the parent writes to toChild[1], which feeds the child's stdin, and reads from
  // fromChild[0], which carries its stdout.
  void Start() {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) Fail("cannot create pipes for " + command_);
    pid_ = fork();
    if (pid_ == 0) {
      JoinOwnGroup();
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      const int null = open("/dev/null", O_WRONLY);
      // The engine's own messages are dropped so they do not mix with the game lines.
      if (null >= 0) dup2(null, 2);
      // The child must not keep the writing end of its own stdin, or it would never see end of
      // file when the parent closes its side.
      close(toChild[1]);
      close(fromChild[0]);
      // Run by the shell, so the command may carry arguments and quotes.
      execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
      // Reached only if the shell could not be started. _exit skips the exit handlers and the
      // stdio buffers copied from the parent, which would otherwise be written twice. 127 is the
      // shell's own status for a command not found.
      _exit(127);
    }
    if (pid_ > 0) AddChildGroup(pid_);
    // The parent gives up the child's ends. If it kept the writing end of fromChild, fgets would
    // wait forever instead of reporting end of file after the child's death.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
  }
  // Asks the engine to quit and then closes its input, so a program that ignores "quit" still
  // meets end of file. Both pipes are closed before the wait; a child blocked on either of them
  // could otherwise hold it up.
  void Stop() {
    if (pid_ <= 0) return;
    if (in_) {
      std::fputs("quit\n", in_);
      std::fflush(in_);
      std::fclose(in_);
    }
    if (out_) std::fclose(out_);
    RemoveChildGroup(pid_);  // before the wait: a reaped pid may be given to another process
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the child as gone, so a second Stop does nothing.
    pid_ = 0;
  }
  // Sends a command; the reply after "= " or none (with `problem_`) on "?".
  std::optional<std::string> Ask(const std::string& command) {
    if (!in_ || !out_) {
      problem_ = "the engine is not running";
      return std::nullopt;
    }
    std::fprintf(in_, "%s\n", command.c_str());
    // Without the flush the command could stay in the buffer while both processes wait for each
    // other.
    std::fflush(in_);
    std::string reply;
    bool ok = false, started = false;
    char line[4096];
    // A GTP reply ends with an empty line. Empty lines before it are skipped, the first other line
    // carries the status, and further lines are added with line breaks.
    while (std::fgets(line, sizeof line, out_)) {
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      if (!started) {
        if (text.empty()) continue;
        started = true;
        // "= d3" gives success and "d3"; a bare "=" gives success and an empty reply; "? unknown
        // command" gives a failure with the text "unknown command".
        ok = text[0] == '=';
        const auto space = text.find(' ');
        reply = space == std::string::npos ? "" : text.substr(space + 1);
        continue;
      }
      if (text.empty()) break;
      reply += "\n" + text;
    }
    // The output closed before any reply came, which usually means the program has ended.
    if (!started) {
      problem_ = "no reply to \"" + command + "\"" + HowItEnded();
      return std::nullopt;
    }
    if (!ok) {
      problem_ = "\"" + command + "\" failed: " + reply;
      return std::nullopt;
    }
    return reply;
  }

  // How the program ended, if it did, without reaping it (Stop does). Its
  // output closes a moment before its exit can be seen: up to a second.
  std::string HowItEnded() const {
    // Zeroed so that si_pid can be tested: with WNOHANG, waitid also returns 0 when the child is
    // still running, and then si_pid stays 0.
    siginfo_t info{};
    for (int wait = 0; wait < 100; ++wait) {
      // WNOWAIT leaves the ended child waitable, so Stop can still collect it and its pid is not
      // reused meanwhile.
      if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        return "";
      }
      if (info.si_pid == pid_) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (info.si_pid != pid_) return "";
    // si_status holds the exit status after a normal exit and the signal number otherwise.
    if (info.si_code != CLD_EXITED)
      return ": the program ended by signal " + std::to_string(info.si_status);
    return ": the program ended with exit status " + std::to_string(info.si_status) +
           (info.si_status == 127 ? " (command not found)" : "");
  }

  std::string command_;
  bool isBlack_ = true;
  // A move from genmove that Played has not yet confirmed; empty at other times.
  std::optional<Position> generated_;
  pid_t pid_ = 0;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

// --- engine specifications ----------------------------------------------------

constexpr const char* ENGINE_HELP =
    "LEVEL or ai:LEVEL (1-12, shipped weights), LEVEL:zero (all-zero weights), LEVEL:FILE (a "
    "weight "
    "file), or gtp:COMMAND (a GTP program, e.g. \"gtp:gtp-rhino -l 3\")";

// Parsed once per side and then only read by the game threads, each of which calls Make for its
// own engines. Either gtp and command are filled in, or level and weights; an empty weightsName
// stands for the shipped weights.
struct EngineSpec {
  bool gtp = false;
  std::string command;
  int level = 0;
  std::shared_ptr<const ai::WeightSource> weights;
  std::string weightsName;

  // The seed matters only to our own levels; a GTP program gets none.
  std::unique_ptr<MatchEngine> Make(std::uint64_t seed) const {
    if (gtp) return std::make_unique<GtpPlayer>(command);
    return std::make_unique<LevelEngine>(level, weights, weightsName, seed);
  }
  // Matches the Name of the engine that Make builds, so the heading and summary need no engine.
  std::string Name() const {
    if (gtp) return command;
    return "level " + std::to_string(level) + (weightsName.empty() ? "" : " (" + weightsName + ")");
  }
};

EngineSpec ParseEngine(const std::string& text) {
  EngineSpec spec;
  // Tested first, because a command may itself contain colons.
  if (text.rfind("gtp:", 0) == 0) {
    spec.gtp = true;
    spec.command = text.substr(4);
    if (spec.command.empty()) Fail("engine \"" + text + "\": no command after gtp:");
    return spec;
  }
  std::string level = text, weights;
  if (level.rfind("level:", 0) == 0) level = level.substr(6);
  if (level.rfind("ai:", 0) == 0) level = level.substr(3);
  // "ai:4:zero" has lost its "ai:" by now; "4:zero" splits into level 4 and weights "zero". Only
  // the first colon splits, so a file name may contain more. "4:" leaves the weights empty and so
  // means the shipped ones.
  if (const auto colon = level.find(':'); colon != std::string::npos) {
    weights = level.substr(colon + 1);
    level = level.substr(0, colon);
  }
  try {
    std::size_t used = 0;
    spec.level = std::stoi(level, &used);
    // stoi accepts "4x" as 4; comparing the used length refuses it.
    if (used != level.size()) throw std::invalid_argument("");
  } catch (const std::exception&) {
    Fail("engine \"" + text + "\": " + ENGINE_HELP);
  }
  if (spec.level < 1 || spec.level > 12) Fail("engine \"" + text + "\": levels are 1 to 12");
  // The weights are loaded here, before the first game, so a bad file stops the match at once. All
  // games then share this one copy.
  try {
    if (weights.empty()) {
      spec.weights = std::make_shared<ai::WeightSource>(ai::LoadWeightResource("Book/test"));
    } else if (weights == "zero") {
      spec.weights = std::make_shared<ai::WeightSource>(
          ai::WeightSource{"zero weights", ai::UniformWeightBytes(0.0f)});
      spec.weightsName = "zero weights";
    } else {
      spec.weights = std::make_shared<ai::WeightSource>(ai::LoadWeightFile(weights));
      spec.weightsName = weights;
    }
  } catch (const ai::WeightFileError& e) {
    Fail(e.what());
  }
  return spec;
}

// --- openings -----------------------------------------------------------------

// Every line of `plies` moves from the start (passes implied), in the order
// of the legal move lists.
void Lines(Match& m, int plies, std::vector<Position>& line,
           std::vector<std::vector<Position>>& out) {
  // A game that ends early is recorded as it stands, so a line can be shorter than asked for.
  if (plies == 0 || m.isFinished) {
    out.push_back(line);
    return;
  }
  const auto moves = m.reversi.GetMobilityPositions(m.isBlackTurn);
  for (const Position& p : *moves) {
    // Each branch plays on its own copy, so the next sibling starts from the same position again.
    Match next = m;
    next.OnBoardTouch(p.row, p.col);
    line.push_back(p);
    Lines(next, plies - 1, line, out);
    // `line` is one buffer shared by the whole recursion; each call must leave it as it found it.
    // `out` receives copies.
    line.pop_back();
  }
}

// `count` openings of `plies` moves, all starting f5, spread evenly over
// the list of every such line.
std::vector<std::vector<Position>> Openings(int count, int plies) {
  // No opening moves: `count` empty lines, so the engines choose from the start position on.
  if (plies <= 0) return std::vector<std::vector<Position>>(count);
  Match start;
  start.OnBoardTouch(4, 5);  // f5: every line is a rotation of one starting f5
  std::vector<std::vector<Position>> all;
  // f5 is already in the line and on the board, hence plies - 1 below.
  std::vector<Position> line{Position(4, 5)};
  Lines(start, plies - 1, line, all);
  std::vector<std::vector<Position>> chosen;
  for (int i = 0; i < count; ++i) {
    // Multiplies before dividing, in size_t so that the product does not overflow an int. With 3
    // lines and a count of 5 the indices are 0, 0, 1, 1, 2: openings repeat once there are more
    // pairs than lines.
    chosen.push_back(all[static_cast<std::size_t>(i) * all.size() / count % all.size()]);
  }
  return chosen;
}

std::string LineText(const std::vector<Position>& line) {
  std::string text;
  for (const Position& p : line) text += SquareName(p);
  return text.empty() ? "-" : text;
}

// --- games --------------------------------------------------------------------

struct GameResult {
  // Counted from 1, as printed.
  int index = 0;
  bool aIsBlack = true;
  std::string opening;
  // Discs on the board when the game stopped, also after a forfeit.
  int discsA = 0;
  int discsB = 0;
  std::string forfeit;  // which engine failed, and how
  // Has a meaning only when `forfeit` is not empty.
  bool forfeitByA = false;
  double seconds = 0;
  std::string moves;
};

// Plays one game with `match` as the referee: it holds the board, and the engines hear of a move
// only after it was accepted. The function shares nothing with other games except the read-only
// specs and opening, so several threads can run it at once.
GameResult PlayGame(int index, const EngineSpec& a, const EngineSpec& b, bool aIsBlack,
                    const std::vector<Position>& opening, std::uint64_t seed) {
  const auto start = std::chrono::steady_clock::now();
  GameResult result;
  result.index = index;
  result.aIsBlack = aIsBlack;
  result.opening = LineText(opening);
  // The two engines get neighbouring seeds. RunMatch steps by two per game, so with seed 1 the
  // games use 1 and 2, then 3 and 4, with no overlap.
  auto engineA = a.Make(seed);
  auto engineB = b.Make(seed + 1);
  engineA->NewGame(aIsBlack);
  engineB->NewGame(!aIsBlack);
  Match match;
  std::size_t ply = 0;
  while (!match.isFinished) {
    // Read before the move is made, because OnBoardTouch changes the side to move.
    const bool black = match.isBlackTurn;
    MatchEngine& mover = (black == aIsBlack) ? *engineA : *engineB;
    std::optional<Position> move;
    if (ply < opening.size()) {
      // Opening moves are played without asking the engines, but Played still tells them below.
      move = opening[ply];
    } else {
      move = mover.Choose(match);
      if (!move) {
        result.forfeit = mover.Name() + ": " + mover.Problem();
        result.forfeitByA = &mover == engineA.get();
        break;
      }
    }
    ++ply;
    const MoveOutcome outcome = match.OnBoardTouch(move->row, move->col);
    if (outcome == MoveOutcome::IGNORED) {
      result.forfeit = mover.Name() + ": illegal move " + SquareName(*move);
      result.forfeitByA = &mover == engineA.get();
      break;
    }
    result.moves += SquareName(*move);
    // The mover is told as well: GtpPlayer clears its remembered move this way, and LevelEngine
    // puts its own stone only here.
    engineA->Played(*move, black);
    engineB->Played(*move, black);
    // The opponent of the mover has no move, so the pass belongs to the other colour and the same
    // side moves again. It must be reported after the move that caused it.
    if (outcome == MoveOutcome::PASS) {
      engineA->Passed(!black);
      engineB->Passed(!black);
    }
  }
  result.discsA = aIsBlack ? match.countBlack : match.countWhite;
  result.discsB = aIsBlack ? match.countWhite : match.countBlack;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

struct MatchArgs {
  std::string a;
  std::string b;
  int games = 20;
  int openingPlies = 4;
  int jobs = 0;
  std::uint64_t seed = 1;
  bool quiet = false;
};

void RunMatch(const MatchArgs& o) {
  // A GTP program that ends closes its pipe: writing to it is then a forfeit
  // of that game, not the end of the match.
  std::signal(SIGPIPE, SIG_IGN);
  const EngineSpec a = ParseEngine(o.a);
  const EngineSpec b = ParseEngine(o.b);
  // Rounded up: 7 games need 4 openings, and the last one is then played only with A as black.
  const int pairs = (o.games + 1) / 2;
  const auto openings = Openings(pairs, o.openingPlies);
  // hardware_concurrency may return 0 when the number is unknown; at least one thread is needed.
  int jobs =
      o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  jobs = std::min(jobs, o.games);
  std::printf("match: A = %s, B = %s, %d games, openings of %d moves, %d at a time\n",
              a.Name().c_str(), b.Name().c_str(), o.games, o.openingPlies, jobs);
  std::fflush(stdout);
  // Sized in advance so that each thread writes its own slot without a lock.
  std::vector<GameResult> results(o.games);
  std::atomic<int> next{0};
  std::mutex print;
  auto work = [&] {
    // fetch_add hands each game number to exactly one thread. A thread that finishes a short game
    // simply takes the next.
    for (int g = next.fetch_add(1); g < o.games; g = next.fetch_add(1)) {
      // Game 2k and 2k + 1 play opening k with the colours exchanged.
      const bool aIsBlack = g % 2 == 0;
      // The seed depends on the game number, not on the thread, so the number of jobs does not
      // change it.
      GameResult r = PlayGame(g + 1, a, b, aIsBlack, openings[g / 2], o.seed + 2 * g);
      {
        // Keeps each game line whole. Lines appear in the order the games end, which need not be
        // the order of their numbers.
        std::lock_guard guard(print);
        std::printf("game %d: %s, A %s %d - %d B%s (%.0f s)%s%s\n", r.index, r.opening.c_str(),
                    r.aIsBlack ? "black" : "white", r.discsA, r.discsB,
                    r.forfeit.empty() ? "" : (", forfeit by " + r.forfeit).c_str(), r.seconds,
                    o.quiet ? "" : "  ", o.quiet ? "" : r.moves.c_str());
        std::fflush(stdout);
      }
      results[g] = std::move(r);
    }
  };
  std::vector<std::thread> pool;
  for (int i = 0; i < jobs; ++i) pool.emplace_back(work);
  // The results are read without a lock below, which needs all threads to have finished.
  for (auto& t : pool) t.join();

  int wins = 0, losses = 0, draws = 0, forfeits = 0;
  long long difference = 0;
  for (const GameResult& r : results) {
    difference += r.discsA - r.discsB;
    // A forfeit decides the game whatever the discs say, yet its disc difference at the break
    // still enters the mean.
    if (!r.forfeit.empty()) {
      ++forfeits;
      (r.forfeitByA ? losses : wins) += 1;
    } else if (r.discsA > r.discsB) {
      ++wins;
    } else if (r.discsA < r.discsB) {
      ++losses;
    } else {
      ++draws;
    }
  }
  // A draw counts half: 10 wins and 4 draws in 20 games give 100 * (10 + 2) / 20 = 60.0 %.
  std::printf(
      "summary: A = %s vs B = %s: %d wins, %d losses, %d draws for A (%.1f %%), "
      "mean disc difference %+.2f",
      a.Name().c_str(), b.Name().c_str(), wins, losses, draws,
      o.games > 0 ? 100.0 * (wins + 0.5 * draws) / o.games : 0.0,
      o.games > 0 ? static_cast<double>(difference) / o.games : 0.0);
  if (forfeits > 0) std::printf(", %d forfeits", forfeits);
  std::printf("\n");
}

const bool registeredMatch = RegisterCommand(
    {"match", "Play games between two engines (our levels or GTP programs) and sum them up",
     [](CLI::App& app) {
       // The parser writes into this object and the callback reads it later, so the callback
       // shares ownership.
       auto o = std::make_shared<MatchArgs>();
       app.add_option("A", o->a, ENGINE_HELP)->required();
       app.add_option("B", o->b, "the other engine, written the same way")->required();
       app.add_option("--games,-n", o->games, "games; two per opening, colours exchanged")
           ->capture_default_str()
           ->check(CLI::Range(1, 100000));
       app.add_option("--opening-moves", o->openingPlies,
                      "moves of each opening, all from f5, spread over every such line")
           ->capture_default_str()
           ->check(CLI::Range(0, 10));
       app.add_option("--jobs,-j", o->jobs, "games played at once (0: one per core)")
           ->capture_default_str()
           ->check(CLI::Range(0, 256));
       app.add_option("--seed", o->seed, "seed of the random levels 1-3")->capture_default_str();
       app.add_flag("--quiet", o->quiet, "leave the move lists out of the game lines");
       // Uses the printed numbers, which start at 1: odd games have A as black. RunMatch counts
       // the same pairs from 0.
       app.footer(
           "\nGame 2k-1 and 2k play the same opening with A black and then white. The "
           "summary counts A's wins, losses and draws, and the mean of A's discs minus B's. "
           "A GTP program is started once per game and talks on stdin/stdout.");
       app.callback([o] { RunMatch(*o); });
     }});

}  // namespace
}  // namespace reversi::cli
