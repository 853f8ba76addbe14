#include "learning/train_label.h"

#include <bit>
#include <memory>
#include <tuple>

#include "ai/search.h"
#include "learning/parallel.h"
#include "learning/progress_meter.h"

namespace reversi::learning {
namespace {

float BlackValue(const TrainPosition& p, ai::AISearch& search) {
  search.SetPosition(SquaresOf(p.discs), p.blackToMove);
  search.SetAiTurnToCurrent();
  search.Search();
  const float v = search.GetEvaluateValue();
  return p.blackToMove ? v : -v;
}

// Runs `label(position, search)` on the chosen positions, chunk by chunk,
// each worker with a search of its own; false when aborted.
template <typename Chosen, typename Label>
bool ForEachChosen(TrainSet& set, const ai::WeightSource& weights, ai::LevelDepths depths,
                   const std::string& phase, const JobContext& job, Chosen chosen, Label label) {
  std::vector<std::uint32_t> todo;
  for (std::size_t i = 0; i < set.positions.size(); ++i) {
    if (chosen(set.positions[i])) todo.push_back(static_cast<std::uint32_t>(i));
  }
  const int threads = job.Threads();
  std::vector<std::unique_ptr<ai::AISearch>> searches(threads);
  constexpr std::size_t CHUNK = 2048;
  const int chunks = static_cast<int>((todo.size() + CHUNK - 1) / CHUNK);
  ProgressMeter meter(job, phase, static_cast<long long>(todo.size()));
  ParallelForWorkers(chunks, threads, [&](int chunk, int worker) {
    if (job.Aborted()) return;
    if (!searches[worker]) searches[worker] = std::make_unique<ai::AISearch>(weights, depths);
    const std::size_t end = std::min(todo.size(), (chunk + 1) * CHUNK);
    for (std::size_t k = chunk * CHUNK; k < end; ++k)
      label(set.positions[todo[k]], *searches[worker]);
    meter.Add(static_cast<long long>(end - chunk * CHUNK));
  });
  return !job.Aborted();
}

}  // namespace

float ExactValue(const TrainPosition& p, ai::AISearch& solver) {
  if (p.empties > 1 && !p.finished) return BlackValue(p, solver);
  ai::Board board;
  board.SetPosition(SquaresOf(p.discs), p.blackToMove);
  if (!board.IsFinished()) {
    // The last square, which the side to move can play (positions come from play).
    const int s = std::countr_zero(~(p.discs.black | p.discs.white));
    board.PutStone(s / 8, s % 8);
  }
  DiscBoards after;
  for (int sq = 0; sq < 64; ++sq) {
    const Stone st = board.GetStone(sq / 8, sq % 8);
    if (st == Stone::BLACK) after.black |= std::uint64_t{1} << sq;
    if (st == Stone::WHITE) after.white |= std::uint64_t{1} << sq;
  }
  return static_cast<float>(FinalDifference(after));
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
  // The exact search never reads the weights: any plausible file serves.
  const ai::WeightSource weights{"synthetic", ai::SyntheticWeightBytes()};
  const bool solved = ForEachChosen(
      set, weights, ai::LevelDepths{1, exactEmpties}, "exact", job,
      [&](const TrainPosition& p) {
        return (p.empties <= exactEmpties || p.finished) && p.kind != LabelKind::EXACT;
      },
      [](TrainPosition& p, ai::AISearch& s) {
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
  return ForEachChosen(
      set, weights, ai::LevelDepths{settings.depth, std::max(0, settings.minEmpties - 1)}, "search",
      job,
      [&](const TrainPosition& p) {
        return !p.finished && p.empties >= settings.minEmpties && p.empties <= settings.maxEmpties;
      },
      [](TrainPosition& p, ai::AISearch& s) { p.search = BlackValue(p, s); });
}

}  // namespace reversi::learning
