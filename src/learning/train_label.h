#pragma once
// Labels of the training set, in discs from black's side: the exact search's
// value for positions with few empty squares, the exact value each game
// reaches at that point for the positions before it (averaged over the games
// a position occurs in), and optionally a depth-limited search's value.
#include "ai/search.h"
#include "ai/weights.h"
#include "learning/learn_log.h"
#include "learning/train_set.h"

namespace reversi::learning {

struct LabelSettings {
  int exactEmpties = 14;  // solved exactly up to this many empty squares
  int searchDepth = 0;    // 0: no search labels
  int searchMaxEmpties = 0;  // search labels for exactEmpties < empties <= this
};

// Black's exact final disc difference with best play from a position of
// the set (any number of empty squares, though the cost grows fast).
float ExactValue(const TrainPosition& p, ai::AISearch& solver);

// Every label of `settings`; false when interrupted (the set is then partly
// labelled). Progress counts positions.
bool LabelSet(TrainSet& set, const ai::WeightSource& weights, const LabelSettings& settings,
              const JobContext& job);

// The outcome labels alone, from the exact labels already given: for every
// game, the exact value at its first position with an exact label.
void LabelOutcomes(TrainSet& set);

}  // namespace reversi::learning
