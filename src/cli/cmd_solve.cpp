// reversi-cli solve: exact values of positions (one, or every line of an
// .obf file) by the analysis solver, with nodes, time and speed.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "ai/weights.h"
#include "cli/command.h"
#include "rules/notation.h"
#include "solver/solver.h"

namespace reversi::cli {
namespace {

// The bounds of these numbers are tested at the top of RunSolve and not by the parser.
struct SolveOptions {
  std::string position;
  std::string file;
  bool wld = false;
  bool json = false;
  bool emptiesToWinner = false;
  bool everyMove = false;
  int threads = 1;
  std::size_t tableMegabytes = 256;
  std::string weights;
  bool noWeights = false;
  int first = 1;  // of the file's positions, 1-based
  int count = 0;  // 0: to the end
};

// The two bitboards are seen from the side to move: own holds its discs and opp the other side's.
// The solver gets these two alone, so blackToMove serves just for the output.
struct SolveTask {
  std::string label;  // "line 3" or "position"
  bitboard::Bits own = 0, opp = 0;
  bool blackToMove = true;
  std::optional<int> annotated;  // the best value written after the position in the file
};

SolveTask JobOf(const BoardSetup& setup, std::string label) {
  SolveTask job{std::move(label), 0, 0, setup.isBlackToMove, std::nullopt};
  const Stone mine = setup.isBlackToMove ? Stone::BLACK : Stone::WHITE;
  // Squares are numbered row by row from 0 to 63, so square 19 is row 2, column 3, both counted
  // from 0.
  for (int sq = 0; sq < 64; ++sq) {
    const Stone s = setup.board.GetStone(sq / 8, sq % 8);
    // Comparing with the mover's colour instead of black turns the board to the mover's view, so
    // the same discs with White to move give swapped bitboards.
    if (s == mine) {
      job.own |= bitboard::Bit(sq);
    } else if (s != Stone::NONE) {
      job.opp |= bitboard::Bit(sq);
    }
  }
  return job;
}

// The first value after the position ("...; A2:+38; C7:+36"), the best one.
std::optional<int> Annotation(const std::string& rest) {
  // For A2:+38; C7:+36 the first colon is followed by +38; C7:+36. stoi accepts the plus sign and
  // stops at the semicolon, which gives 38. The order in the file is trusted to put the best move
  // first.
  const auto colon = rest.find(':');
  if (colon == std::string::npos) return std::nullopt;
  try {
    return std::stoi(rest.substr(colon + 1));
  } catch (const std::exception&) {
    // A comment that has no number after its colon counts as no annotation, and the position is
    // still solved.
    return std::nullopt;
  }
}

// Gives at least one task or ends the command, which lets RunSolve look at the first one without a
// test. A position from --position is returned at once, so --first and --count do not touch it.
std::vector<SolveTask> ReadJobs(const SolveOptions& options) {
  if (!options.position.empty()) {
    const auto parsed = ParseBoardSetup(options.position);
    if (!parsed) Fail("--position: " + parsed.error);
    return {JobOf(*parsed.value, "position")};
  }
  std::ifstream in(options.file);
  if (!in) Fail("cannot read " + options.file);
  std::vector<SolveTask> jobs;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line[0] == '%' || line[0] == '#') continue;
    // Without a semicolon this is npos, and substr then takes the whole line as the position.
    const auto semicolon = line.find(';');
    const auto parsed = ParseBoardSetup(line.substr(0, semicolon));
    // One bad line ends the command, even when --first or --count would have left it out, because
    // the whole file is parsed before the cut.
    if (!parsed) Fail(options.file + " line " + std::to_string(number) + ": " + parsed.error);
    SolveTask job = JobOf(*parsed.value, "line " + std::to_string(number));
    if (semicolon != std::string::npos) job.annotated = Annotation(line.substr(semicolon + 1));
    jobs.push_back(std::move(job));
  }
  if (jobs.empty()) Fail(options.file + " holds no position");
  // Keeps the erase below inside the vector, and at least one task in it.
  if (options.first > static_cast<int>(jobs.size())) {
    Fail("--first " + std::to_string(options.first) + ": " + options.file + " holds only " +
         std::to_string(jobs.size()) + " positions");
  }
  // Of 10 positions, --first 4 erases 3 and leaves 7, and --count 3 then keeps the fourth to the
  // sixth. A count of 0, or one larger than what is left, keeps the rest.
  jobs.erase(jobs.begin(), jobs.begin() + (options.first - 1));
  if (options.count > 0 && options.count < static_cast<int>(jobs.size()))
    jobs.resize(options.count);
  return jobs;
}

// The weights of --weights FILE, else the shipped resource "Book/test"; none
// with --no-weights.
std::shared_ptr<const ai::WeightSource> LoadWeights(const SolveOptions& options) {
  // A null pointer is how the solver is told to do without weights, so this must not be taken for
  // a failed load, which ends the command below.
  if (options.noWeights) return nullptr;
  try {
    return std::make_shared<const ai::WeightSource>(options.weights.empty()
                                                        ? ai::LoadWeightResource("Book/test")
                                                        : ai::LoadWeightFile(options.weights));
  } catch (const ai::WeightFileError& e) {
    Fail(e.what());
  }
}

std::string MoveName(int square) { return SquareName(Position::FromSquare(square)); }

// The best move, or "pass" when the side to move has none, or "none" when
// the game is over.
std::string BestName(const SolveTask& job, int square) {
  // A negative square stands for no move. The sides are then swapped in the Mobility call: if the
  // opponent could move, the side to move passes, otherwise the game has ended.
  if (square >= 0) return MoveName(square);
  return bitboard::Mobility(job.opp, job.own) ? "pass" : "none";
}

// A small position can take less time than the clock can resolve, and the division would then give
// infinity or NaN, so 0 is returned instead.
double PerSecond(std::uint64_t nodes, double seconds) {
  return seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0;
}

// One position's outcome, for both the row and the JSON form. An empty moves list means that no
// values of single moves were asked for or that there were none, and both forms then leave that
// part out.
struct Solved {
  solver::Result result;
  std::vector<std::pair<int, int>> moves;  // with --every-move
};

Solved SolveJob(solver::Solver& solver, const SolveTask& job, const SolveOptions& options) {
  Solved s;
  // SolveWld gives just the sign of the outcome, +1, 0 or -1, while Solve gives the disc
  // difference; both land in the same value field.
  s.result = options.wld ? solver.SolveWld(job.own, job.opp) : solver.Solve(job.own, job.opp);
  if (options.everyMove && !options.wld) {
    const auto start = std::chrono::steady_clock::now();
    s.moves = solver.SolveEveryMove(job.own, job.opp);
    s.result.seconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return s;
}

nlohmann::json JsonOf(const SolveTask& job, const Solved& s) {
  const solver::Result& r = s.result;
  nlohmann::json out = {{"label", job.label},
                        {"to_move", job.blackToMove ? "black" : "white"},
                        {"empties", 64 - bitboard::Count(job.own | job.opp)},
                        {"value", r.value},
                        {"best", BestName(job, r.best)},
                        {"nodes", r.nodes},
                        {"seconds", r.seconds},
                        {"nodes_per_second", PerSecond(r.nodes, r.seconds)}};
  // The keys annotated and moves are present just when there is something to put in them, so a
  // reader has to test for them.
  if (job.annotated) out["annotated"] = *job.annotated;
  if (!s.moves.empty()) {
    nlohmann::json moves = nlohmann::json::array();
    for (const auto& [square, value] : s.moves)
      moves.push_back({{"move", MoveName(square)}, {"value", value}});
    out["moves"] = moves;
  }
  return out;
}

// The column widths repeat those of the heading in RunSolve and must be changed with it. The signs
// are forced with a plus in the format, so a win and a loss stand out.
void PrintRow(const SolveTask& job, const Solved& s) {
  const solver::Result& r = s.result;
  std::printf("%-9s %5s %7d %+6d %5s %14llu %9.3f %12.0f", job.label.c_str(),
              job.blackToMove ? "black" : "white", 64 - bitboard::Count(job.own | job.opp), r.value,
              BestName(job, r.best).c_str(), static_cast<unsigned long long>(r.nodes), r.seconds,
              PerSecond(r.nodes, r.seconds));
  if (job.annotated)
    std::printf(" %+9d%s", *job.annotated, *job.annotated == r.value ? "" : " differs");
  std::printf("\n");
  if (!s.moves.empty()) {
    std::printf("          moves:");
    for (const auto& [square, value] : s.moves)
      std::printf(" %s %+d", MoveName(square).c_str(), value);
    std::printf("\n");
  }
}

// Checks the options, reads all positions, then solves them in turn with one Solver. Text rows
// appear as they are ready, while the JSON is gathered and printed as a single object at the end.
void RunSolve(const SolveOptions& options) {
  // The two tests are equal when both inputs are missing and also when both are given, so one
  // comparison refuses either case.
  if (options.position.empty() == options.file.empty())
    Fail("give either --position or one .obf file");
  if (options.everyMove && options.wld) Fail("--every-move needs exact values: leave out --wld");
  if (options.threads < 1 || options.threads > 256) Fail("--threads: give 1 to 256");
  if (options.first < 1) Fail("--first: give 1 or more");
  if (options.count < 0) Fail("--count: give 0 (all) or more");
  // The size is unsigned, so below 1 means exactly 0.
  if (options.tableMegabytes < 1 || options.tableMegabytes > 65536) {
    Fail("--table-mb: give 1 to 65536");
  }
  if (options.threads < 1 || options.threads > 256) Fail("--threads: give 1 to 256");
  if (options.first < 1) Fail("--first: give 1 or more");
  if (options.count < 0) Fail("--count: give 0 (all) or more");
  if (options.tableMegabytes < 1 || options.tableMegabytes > 65536) {
    Fail("--table-mb: give 1 to 65536");
  }
  // Read before the solver is built, so a bad file is reported before the weights are loaded and
  // the table is set up.
  const std::vector<SolveTask> jobs = ReadJobs(options);
  // Designated initializers have to follow the order in which the members are declared.
  solver::Solver solver(
      {.threads = options.threads, .table_megabytes = options.tableMegabytes},
      {.empties_to_winner = options.emptiesToWinner, .weights = LoadWeights(options)});
  if (!options.json) {
    std::printf("%s, %s, %d thread%s, table %zu MB\n", options.wld ? "win/loss/draw" : "exact",
                options.emptiesToWinner ? "empties to the winner" : "empties count for nobody",
                options.threads, options.threads == 1 ? "" : "s", options.tableMegabytes);
    // The heading shows the annotated column according to the first position alone; each row
    // decides for itself whether it has one to print.
    std::printf("%-9s %5s %7s %6s %5s %14s %9s %12s%s\n", "position", "move", "empties", "value",
                "best", "nodes", "seconds", "nodes/s", jobs.front().annotated ? "  annotated" : "");
  }
  nlohmann::json rows = nlohmann::json::array();
  std::uint64_t nodes = 0;
  double seconds = 0;
  int differ = 0;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    // Progress goes to stderr, so stdout stays clean for the table or for a JSON parser.
    if (jobs.size() > 1)
      std::fprintf(stderr, "solving %zu/%zu (%s)\n", i + 1, jobs.size(), jobs[i].label.c_str());
    const Solved s = SolveJob(solver, jobs[i], options);
    nodes += s.result.nodes;
    seconds += s.result.seconds;
    // An annotation can be compared just when both values are counted alike: a win/loss/draw value
    // of +1 would not match an annotated +38, and the files' values count empty squares for the
    // winner.
    const bool comparable = !options.wld && options.emptiesToWinner && jobs[i].annotated;
    // The order of the && matters: comparable is false without an annotation, so the empty
    // optional is not read. The result adds 1 or 0.
    differ += comparable && *jobs[i].annotated != s.result.value;
    if (options.json) {
      rows.push_back(JsonOf(jobs[i], s));
    } else {
      PrintRow(jobs[i], s);
      std::fflush(stdout);  // a row as soon as it is solved, also into a file
    }
  }
  if (options.json) {
    std::cout << nlohmann::json{{"positions", rows},
                                {"total",
                                 {{"positions", jobs.size()},
                                  {"nodes", nodes},
                                  {"seconds", seconds},
                                  {"nodes_per_second", PerSecond(nodes, seconds)}}}}
                     .dump()
              << "\n";
  } else {
    std::printf("total: %zu position%s, %llu nodes, %.3f s, %.0f nodes/s\n", jobs.size(),
                jobs.size() == 1 ? "" : "s", static_cast<unsigned long long>(nodes), seconds,
                PerSecond(nodes, seconds));
    if (differ)
      std::printf("%d %s from the annotations\n", differ,
                  differ == 1 ? "value differs" : "values differ");
  }
  // The status is 1 after any difference, also with --json, where no message says so, so a script
  // can use a set of annotated positions as a test. It comes last so that all results are printed
  // first.
  if (differ) std::exit(1);
}

// Runs during static initialization. The order between source files is unspecified there, so this
// registration must not count on another command's having been made already.
const bool registered = RegisterCommand(
    {"solve", "Solve positions exactly (or win/loss/draw) with the analysis solver",
     [](CLI::App& app) {
       auto options = std::make_shared<SolveOptions>();
       // A name without dashes makes the file a positional argument. It is not marked as required,
       // because --position can take its place.
       app.add_option("FILE.obf", options->file,
                      "positions, one a line: 64 squares a1-h8 (X, O, -), the side to move, then "
                      "optionally ; and annotated moves (A2:+38; ...)");
       app.add_option(
           "--position", options->position,
           "one position: 64 characters X, O, - from a1 to h8, a space and X or O to move");
       app.add_option("--first", options->first, "the file's position to start at (1 = the first)");
       app.add_option("--count", options->count,
                      "how many of the file's positions (0: to the end)");
       app.add_flag("--wld", options->wld, "only win, loss or draw (value +1, -1 or 0)");
       app.add_option("--threads", options->threads, "search threads (1-256)")
           ->capture_default_str();
       app.add_option("--table-mb", options->tableMegabytes,
                      "transposition table size in megabytes (1-65536)")
           ->capture_default_str();
       app.add_flag("--empties-to-winner", options->emptiesToWinner,
                    "count empty squares for the winner, as the classic test sets do (default: "
                    "the game's count, empties for nobody)");
       app.add_flag("--every-move", options->everyMove, "also the exact value of every legal move");
       app.add_option("--weights", options->weights,
                      "evaluation weights that order moves far from the end (default: the "
                      "resource Book/test under the assets folder)");
       app.add_flag("--no-weights", options->noWeights, "order by mobility alone");
       app.add_flag("--json", options->json, "print one JSON object");
       // Called once parsing is done, when all fields have their final values; the captured
       // shared_ptr has kept them alive until then.
       app.callback([options] { RunSolve(*options); });
     }});

}  // namespace
}  // namespace reversi::cli
