#pragma once
// Labels of the training set, in discs from black's side: the exact solver's
// value for positions with few empty squares, the exact value each game
// reaches at that point for the positions before it (averaged over the games
// a position occurs in), and optionally a depth-limited search's value.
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

// The search values of the positions in the range of `settings`, with
// `weights` at the leaves; false when interrupted.
bool LabelSearch(TrainSet& set, const ai::WeightSource& weights,
                 const SearchLabelSettings& settings, const JobContext& job);

// The outcome labels alone, from the exact labels already given: for every
// game, the exact value at its first position with an exact label.
void LabelOutcomes(TrainSet& set);

}  // namespace reversi::learning
