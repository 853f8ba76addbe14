#pragma once
// Labels of the training set, in discs from black's side: the exact solver's
// value for positions with few empty squares, the exact value each game
// reaches at that point for the positions before it (averaged over the games
// a position occurs in), and optionally a depth-limited search's value.
#include <cstdint>
#include <functional>

#include "ai/search.h"
#include "ai/weights.h"
#include "learning/learn_log.h"
#include "learning/train_set.h"
#include "solver/solver.h"

namespace reversi::learning {

struct SearchLabelSettings {
  int depth = 4;
  int minEmpties = 15;  // search labels for minEmpties <= empties <= maxEmpties
  int maxEmpties = 24;
  int exactFrom = 0;           // positions with at most this many empties are solved instead
  long long perEmpties = 0;    // about this many positions per empty count, by a hash (0: all)
  std::uint64_t seed = 1;      // of the hash
  std::size_t round = 100000;  // positions between two calls of `checkpoint`
};

// Black's exact final disc difference with best play from a position of
// the set (any number of empty squares, though the cost grows fast).
float ExactValue(const TrainPosition& p, solver::Solver& solver);

// The exact labels up to `exactEmpties` empty squares (and of every finished
// position), then the outcome labels; false when interrupted (the set is
// then partly labelled). Progress counts positions.
bool LabelExact(TrainSet& set, int exactEmpties, const JobContext& job);

// Copies the exact labels of `earlier` (a labelled set) to the same
// positions of `set`, so that LabelExact solves only the new ones; the
// number copied.
long long ReuseExactLabels(TrainSet& set, const TrainSet& earlier);

// The search values of the positions in the range of `settings` that have
// none yet (so that a second run resumes), with `weights` at the leaves;
// positions of up to `exactFrom` empties get the exact solver's value as
// their label instead, also those searched by an earlier run. `checkpoint`
// runs between rounds, with no worker running, for example to save the set.
// False when interrupted.
bool LabelSearch(TrainSet& set, const ai::WeightSource& weights,
                 const SearchLabelSettings& settings, const JobContext& job,
                 const std::function<void()>& checkpoint = {});

// Leaves out (kind NONE) the positions labelled by their games' outcome
// alone, with no search value.
void DropOutcomeOnly(TrainSet& set);

// Drops the search values, so that LabelSearch labels again.
void ClearSearchLabels(TrainSet& set);

// The outcome labels alone, from the exact labels already given: for every
// game, the exact value at its first position with an exact label.
void LabelOutcomes(TrainSet& set);

}  // namespace reversi::learning
