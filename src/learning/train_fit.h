#pragma once
// The fit of `reversi-cli train`: the 15 stages' weights of the sparse
// linear evaluation by mini-batch gradient descent with Adam's adaptive
// step (only the weights a batch touches move), L2 regularisation, and each
// stage also learning from its neighbours' positions at a lower weight, so
// that stages with few positions borrow from the stages beside them. The
// held-out positions (chosen by game) are never trained on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "learning/features.h"
#include "learning/learn_log.h"
#include "learning/train_set.h"
#include "learning/weight_layout.h"

namespace reversi::learning {

struct FitSettings {
  int epochs = 10;
  int batch = 256;
  float rate = 0.02f;            // Adam's step at the start; falls linearly to a tenth
  float l2 = 1e-4f;              // per weight a batch touches
  float neighbourWeight = 0.3f;  // of the positions of stages s - 1 and s + 1
  float searchBlend = 0.0f;      // share of the search label where there is one
  float siblingWeight = 0.0f;    // of each position of a sibling group (0: groups unused)
  float huber = 0.0f;            // errors beyond this many discs count linearly (0: squared)
  int minSteps = 2000;  // per stage and epoch: a stage with few positions makes extra passes
  std::uint64_t seed = 1;
};

// The labelled positions with their features, by stage; the training part
// holds every position twice, the second time with its colours exchanged.
struct FitData {
  struct Sample {
    FeatureIndices features;
    float target;
    bool exact;
  };
  std::array<std::vector<Sample>, STAGE_COUNT> train;
  std::array<std::vector<Sample>, STAGE_COUNT> heldOut;

  // Sibling groups by stage, each the positions after every move of one
  // parent with a deep search's values: the fit learns their differences
  // from the group's mean, the order the search sees among the moves.
  struct Groups {
    std::vector<Sample> samples;
    std::vector<std::uint32_t> begin{0};  // group g is samples[begin[g], begin[g + 1])
    std::size_t Count() const { return begin.size() - 1; }
  };
  std::array<Groups, STAGE_COUNT> trainGroups;
  std::array<Groups, STAGE_COUNT> heldOutGroups;
  bool HasHeldOutGroups() const {
    for (const Groups& g : heldOutGroups) {
      if (g.Count() > 0) return true;
    }
    return false;
  }
};

FitData PrepareFitData(const TrainSet& set, float searchBlend, const JobContext& job);

// Adds the labelled groups of a sibling set (train siblings); the training
// ones also with their colours exchanged. A group with a member that has no
// label is left out.
void AddSiblingGroups(FitData& data, const TrainSet& groups, const JobContext& job);

// Mean absolute error of the held-out groups' values about their group's
// mean, per stage: how far the order of the moves is from the search's.
std::array<double, STAGE_COUNT> SiblingErrors(const FitData& data,
                                              const std::vector<float>& weights,
                                              const JobContext& job);

// Black's predicted value of a sample under a flat weight file image.
float Predict(const std::vector<float>& weights, int stage, const FeatureIndices& f);

// Mean absolute errors of samples (the held-out ones, or the training ones to
// tell a model too simple from too little data), per stage, split by label.
struct StageErrors {
  double exactSum = 0;
  long long exactCount = 0;
  double otherSum = 0;
  long long otherCount = 0;
  double Mae() const;
  double ExactMae() const;
  double OtherMae() const;
};
std::array<StageErrors, STAGE_COUNT> Errors(
    const std::array<std::vector<FitData::Sample>, STAGE_COUNT>& samples,
    const std::vector<float>& weights, const JobContext& job);
inline std::array<StageErrors, STAGE_COUNT> HeldOutErrors(const FitData& data,
                                                          const std::vector<float>& weights,
                                                          const JobContext& job) {
  return Errors(data.heldOut, weights, job);
}

// Fits from zero; progress after every epoch with the held-out error.
// Deterministic for the same data, settings and seed, whatever the threads.
// Empty when interrupted.
std::vector<float> Fit(const FitData& data, const FitSettings& settings, const JobContext& job);

// A weight file's floats (FILE_FLOATS of them, little-endian).
std::vector<float> WeightFloats(const std::vector<std::uint8_t>& bytes);

}  // namespace reversi::learning
