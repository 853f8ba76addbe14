#include "learning/train_label.h"

#include <memory>
#include <tuple>

#include "ai/search.h"
#include "learning/parallel.h"
#include "learning/progress_meter.h"
#include "solver/solver.h"

namespace reversi::learning {
namespace {

float BlackValue(const TrainPosition& p, ai::AISearch& search) {
  search.SetPosition(SquaresOf(p.discs), p.blackToMove);
  search.SetAiTurnToCurrent();
  search.Search();
  const float v = search.GetEvaluateValue();
  return p.blackToMove ? v : -v;
}

// Runs `label(position, worker's tool)` on the chosen positions, chunk by
// chunk, each worker with a tool of its own made by `make`; false when aborted.
template <typename Make, typename Chosen, typename Label>
bool ForEachChosen(TrainSet& set, const std::string& phase, const JobContext& job, Make make,
                   Chosen chosen, Label label) {
  std::vector<std::uint32_t> todo;
  for (std::size_t i = 0; i < set.positions.size(); ++i) {
    if (chosen(set.positions[i])) todo.push_back(static_cast<std::uint32_t>(i));
  }
  const int threads = job.Threads();
  std::vector<decltype(make())> tools(threads);
  constexpr std::size_t CHUNK = 2048;
  const int chunks = static_cast<int>((todo.size() + CHUNK - 1) / CHUNK);
  ProgressMeter meter(job, phase, static_cast<long long>(todo.size()));
  ParallelForWorkers(chunks, threads, [&](int chunk, int worker) {
    if (job.Aborted()) return;
    if (!tools[worker]) tools[worker] = make();
    const std::size_t end = std::min(todo.size(), (chunk + 1) * CHUNK);
    for (std::size_t k = chunk * CHUNK; k < end; ++k) label(set.positions[todo[k]], *tools[worker]);
    meter.Add(static_cast<long long>(end - chunk * CHUNK));
  });
  return !job.Aborted();
}

}  // namespace

float ExactValue(const TrainPosition& p, solver::Solver& solver) {
  const bitboard::Bits own = p.blackToMove ? p.discs.black : p.discs.white;
  const bitboard::Bits opp = p.blackToMove ? p.discs.white : p.discs.black;
  const int v = solver.Solve(own, opp).value;
  return static_cast<float>(p.blackToMove ? v : -v);
}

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
      set, "exact", job,
      [] {
        // One thread each: the workers are the parallelism; a small table suits
        // positions of up to 20 empties.
        return std::make_unique<solver::Solver>(
            solver::SolverOptions{.threads = 1, .table_megabytes = 32});
      },
      [&](const TrainPosition& p) {
        return (p.empties <= exactEmpties || p.finished) && p.kind != LabelKind::EXACT;
      },
      [](TrainPosition& p, solver::Solver& s) {
        p.target = ExactValue(p, s);
        p.kind = LabelKind::EXACT;
      });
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
    if (key(e) == key(p) && e.kind == LabelKind::EXACT) {
      p.target = e.target;
      p.kind = LabelKind::EXACT;
      ++copied;
    }
  }
  return copied;
}

bool LabelSearch(TrainSet& set, const ai::WeightSource& weights,
                 const SearchLabelSettings& settings, const JobContext& job) {
  // The search is never exact at the root: its endgame depth stays below.
  const ai::LevelDepths depths{settings.depth, std::max(0, settings.minEmpties - 1)};
  return ForEachChosen(
      set, "search", job, [&] { return std::make_unique<ai::AISearch>(weights, depths); },
      [&](const TrainPosition& p) {
        return !p.finished && p.empties >= settings.minEmpties && p.empties <= settings.maxEmpties;
      },
      [](TrainPosition& p, ai::AISearch& s) { p.search = BlackValue(p, s); });
}

}  // namespace reversi::learning
