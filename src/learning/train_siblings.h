#pragma once
// Sibling groups for the fit: the positions after every legal move of
// sampled parents, to be valued by a deep search, so that the fit can learn
// how the search orders a position's moves rather than only the value of
// each position. Kept as a training set whose "games" are the groups.
#include <cstdint>

#include "learning/learn_log.h"
#include "learning/train_set.h"

namespace reversi::learning {

struct SiblingSettings {
  long long parents = 100000;  // about this many, chosen by a hash over the range
  int minEmpties = 14;         // of the positions after the move
  int maxEmpties = 51;
  std::uint64_t seed = 1;
};

// The groups of the parents chosen from `set` (positions with a move, of
// minEmpties + 1 ... maxEmpties + 1 empties): group g lists the positions
// after each legal move of its parent, canonical and kept once; it is held
// out when its parent is. Unlabelled; the same whatever the thread count.
TrainSet SiblingGroups(const TrainSet& set, const SiblingSettings& settings, const JobContext& job);

// The members of group g, in move order.
std::vector<std::uint32_t> GroupMembers(const TrainSet& groups, std::size_t g);

}  // namespace reversi::learning
