/*
 * Gives the positions of a training set their labels, in discs from black's side. Exact values
 * come from the solver, and the outcome step carries a game's first exact value back to the
 * positions before it, so the exact labels have to exist first. Search values stay in a field of
 * their own beside the target. Solving and searching share one parallel loop that picks its
 * positions, then hands them out in chunks to workers that write into the set in place.
 */
#include "learning/train_label.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

#include "ai/search.h"
#include "learning/parallel.h"
#include "learning/progress_meter.h"
#include "learning/split_mix.h"
#include "solver/solver.h"

namespace reversi::learning {
namespace {

std::unique_ptr<solver::Solver> MakeLabelSolver() {
  // One thread each: the workers are the parallelism; a small table suits
  // positions of up to 20 empties.
  return std::make_unique<solver::Solver>(
      solver::SolverOptions{.threads = 1, .table_megabytes = 32});
}

float BlackValue(const TrainPosition& p, ai::AISearch& search) {
  search.SetPosition(SquaresOf(p.discs), p.blackToMove);
  search.SetAiTurnToCurrent();
  search.Search();
  const float v = search.GetEvaluateValue();
  // The search's value counts for the side to move, so it is negated when white moves: 3 for white
  // is stored as -3.
  return p.blackToMove ? v : -v;
}

// Runs `label(position, worker's tool)` on the chosen positions, chunk by
// chunk, each worker with a tool of its own made by `make`, and `between`
// after every `round` positions; false when aborted.
template <typename Make, typename Chosen, typename Label>
bool ForEachChosen(TrainSet& set, const std::string& phase, const JobContext& job, Make make,
                   Chosen chosen, Label label, std::size_t round = SIZE_MAX,
                   const std::function<void()>& between = {}) {
  // The choice is complete before any worker starts, so labels written during the run cannot
  // change it. Each index occurs once, so no two chunks write the same position.
  std::vector<std::uint32_t> todo;
  for (std::size_t i = 0; i < set.positions.size(); ++i) {
    if (chosen(set.positions[i])) todo.push_back(static_cast<std::uint32_t>(i));
  }
  const int threads = job.Threads();
  // One slot per worker number, filled on that worker's first chunk and kept for the later rounds.
  std::vector<decltype(make())> tools(threads);
  constexpr std::size_t CHUNK = 256;
  ProgressMeter meter(job, phase, static_cast<long long>(todo.size()));
  for (std::size_t first = 0; first < todo.size() && !job.Aborted(); first += round) {
    const std::size_t last = std::min(todo.size(), first + std::max<std::size_t>(1, round));
    // Rounded up: 600 positions make 3 chunks, the last of 88.
    const int chunks = static_cast<int>((last - first + CHUNK - 1) / CHUNK);
    ParallelForWorkers(chunks, threads, [&](int chunk, int worker) {
      if (job.Aborted()) return;
      if (!tools[worker]) tools[worker] = make();
      const std::size_t begin = first + chunk * CHUNK;
      const std::size_t end = std::min(last, begin + CHUNK);
      for (std::size_t k = begin; k < end; ++k) label(set.positions[todo[k]], *tools[worker]);
      meter.Add(static_cast<long long>(end - begin));
    });
    // Runs after a round cut short by an abort too, so the labels given until then still reach the
    // callback.
    if (between) between();
  }
  return !job.Aborted();
}

// A search for the deep positions and a solver for the shallow ones, each
// made when first needed.
struct SearchTools {
  const ai::WeightSource& weights;
  ai::LevelDepths depths;
  std::unique_ptr<ai::AISearch> search;
  std::unique_ptr<solver::Solver> solver;

  ai::AISearch& Search() {
    if (!search) search = std::make_unique<ai::AISearch>(weights, depths);
    return *search;
  }
  solver::Solver& Solver() {
    if (!solver) solver = MakeLabelSolver();
    return *solver;
  }
};

// Keeps about `perEmpties` positions of each empty count (all when 0), by a
// hash of the position, so that the choice is spread over the games.
std::array<double, 61> SampleShares(const TrainSet& set, long long perEmpties,
                                    const std::function<bool(const TrainPosition&)>& inRange) {
  // Counts positions whether or not they have labels already, so a second run with the same set
  // and settings picks the same positions.
  std::array<long long, 61> count{};
  for (const TrainPosition& p : set.positions) {
    if (inRange(p)) ++count[p.empties];
  }
  std::array<double, 61> share{};
  for (int e = 0; e <= 60; ++e) {
    // With 4000 positions in range and perEmpties 1000 the share is 0.25; the number kept comes
    // near the limit, not exactly to it.
    share[e] = perEmpties == 0 || count[e] <= perEmpties
                   ? 1.0
                   : static_cast<double>(perEmpties) / static_cast<double>(count[e]);
  }
  return share;
}

bool Sampled(const TrainPosition& p, double share, std::uint64_t seed) {
  if (share >= 1.0) return true;
  const std::uint64_t h =
      SplitMix::Mix(SplitMix::Mix(p.discs.black ^ seed * 0x9e3779b97f4a7c15ULL) ^ p.discs.white ^
                    (p.blackToMove ? 1u : 0u));
  // The top 53 bits times 2^-53 give a number from 0 up to but not including 1, which falls below
  // a share of 0.25 for about a quarter of the positions.
  return static_cast<double>(h >> 11) * 0x1.0p-53 < share;
}

}  // namespace

float ExactValue(const TrainPosition& p, solver::Solver& solver) {
  // The solver takes the side to move first and answers from its view, hence the change of sign
  // for white below.
  const bitboard::Bits own = p.blackToMove ? p.discs.black : p.discs.white;
  const bitboard::Bits opp = p.blackToMove ? p.discs.white : p.discs.black;
  const int v = solver.Solve(own, opp).value;
  return static_cast<float>(p.blackToMove ? v : -v);
}

// Each game is followed to its first exact position, whose value is added to every position before
// it. A position shared by games that reach 4 and -2 gets their mean, 1. Running this again
// recomputes the outcome labels from the exact ones.
void LabelOutcomes(TrainSet& set) {
  std::vector<double> sum(set.positions.size(), 0.0);
  std::vector<std::uint32_t> count(set.positions.size(), 0);
  for (const GamePositions& game : set.games) {
    int ply = 0;
    while (ply < MOVES_PER_RECORD && game[ply] != NO_POSITION &&
           set.positions[game[ply]].kind != LabelKind::EXACT) {
      ++ply;
    }
    if (ply == MOVES_PER_RECORD || game[ply] == NO_POSITION) continue;  // never reached an end
    const float value = set.positions[game[ply]].target;
    for (int j = 0; j < ply; ++j) {
      sum[game[j]] += value;
      ++count[game[j]];
    }
  }
  for (std::size_t i = 0; i < set.positions.size(); ++i) {
    TrainPosition& p = set.positions[i];
    if (p.kind == LabelKind::EXACT) continue;
    p.kind = count[i] ? LabelKind::OUTCOME : LabelKind::NONE;
    p.target = count[i] ? static_cast<float>(sum[i] / count[i]) : 0.0f;
  }
}

bool LabelExact(TrainSet& set, int exactEmpties, const JobContext& job) {
  const bool solved = ForEachChosen(
      set, "exact", job, [] { return MakeLabelSolver(); },
      [&](const TrainPosition& p) {
        return (p.empties <= exactEmpties || p.finished) && p.kind != LabelKind::EXACT;
      },
      [](TrainPosition& p, solver::Solver& s) {
        p.target = ExactValue(p, s);
        p.kind = LabelKind::EXACT;
      });
  // After an abort some exact values may still be absent, so the outcomes are not drawn from them.
  if (solved) LabelOutcomes(set);
  return solved;
}

long long ReuseExactLabels(TrainSet& set, const TrainSet& earlier) {
  // Both are sorted by (discs, side to move): one merge.
  auto key = [](const TrainPosition& p) {
    return std::tie(p.discs.black, p.discs.white, p.blackToMove);
  };
  long long copied = 0;
  std::size_t j = 0;
  for (TrainPosition& p : set.positions) {
    while (j < earlier.positions.size() && key(earlier.positions[j]) < key(p)) ++j;
    if (j == earlier.positions.size()) break;
    const TrainPosition& e = earlier.positions[j];
    // Only exact labels are copied: an outcome depends on the games of its own set and is worked
    // out there.
    if (key(e) == key(p) && e.kind == LabelKind::EXACT) {
      p.target = e.target;
      p.kind = LabelKind::EXACT;
      ++copied;
    }
  }
  return copied;
}

// Each chosen position is either searched or, within exactFrom, solved. With the default settings
// the endgame depth is max(15, 0 + 1) - 1 = 14, one below the fewest empties searched; with
// exactFrom 18 it is 18, and searched positions have at least 19.
bool LabelSearch(TrainSet& set, const ai::WeightSource& weights,
                 const SearchLabelSettings& settings, const JobContext& job,
                 const std::function<void()>& checkpoint) {
  // The search is never exact at the root: its endgame depth stays below.
  const ai::LevelDepths depths{
      settings.depth, std::max(0, std::max(settings.minEmpties, settings.exactFrom + 1) - 1)};
  const auto inRange = [&](const TrainPosition& p) {
    return !p.finished && p.empties >= settings.minEmpties && p.empties <= settings.maxEmpties;
  };
  const std::array<double, 61> share = SampleShares(set, settings.perEmpties, inRange);
  return ForEachChosen(
      set, "search", job, [&] { return std::make_unique<SearchTools>(weights, depths); },
      [&](const TrainPosition& p) {
        // A search value within --exact-from is solved again: an exact label
        // supersedes it, so a higher --exact-from needs no --fresh.
        return inRange(p) && p.kind != LabelKind::EXACT &&
               (std::isnan(p.search) || p.empties <= settings.exactFrom) &&
               Sampled(p, share[p.empties], settings.seed);
      },
      [&](TrainPosition& p, SearchTools& tools) {
        if (p.empties > settings.exactFrom) {
          p.search = BlackValue(p, tools.Search());
          return;
        }
        // Both fields are set, so the position also counts as searched, and the EXACT kind keeps
        // later runs from choosing it again.
        p.target = p.search = ExactValue(p, tools.Solver());
        p.kind = LabelKind::EXACT;
      },
      settings.round, checkpoint);
}

void DropOutcomeOnly(TrainSet& set) {
  for (TrainPosition& p : set.positions) {
    if (p.kind == LabelKind::OUTCOME && std::isnan(p.search)) p.kind = LabelKind::NONE;
  }
}

void ClearSearchLabels(TrainSet& set) {
  // NaN marks a position as not searched. Targets and kinds stay, so LabelSearch still passes over
  // the positions that are already exact.
  for (TrainPosition& p : set.positions) p.search = std::numeric_limits<float>::quiet_NaN();
}

}  // namespace reversi::learning
