/*
 * Fits a linear evaluation per stage, where a position's value is the sum of one table weight per
 * feature slot. PrepareFitData turns labelled positions into samples by stage, AddSiblingGroups
 * can then add groups whose members are compared with one another, and Fit trains on both. Within
 * an epoch the stages run in parallel: they share the samples read-only, while each has its own
 * slice of the weights, its own optimiser state and its own generator. Held-out samples and groups
 * never reach the gradients; they only feed the errors reported after an epoch.
 */
#include "learning/train_fit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>

#include "ai/board.h"
#include "learning/parallel.h"
#include "learning/split_mix.h"
#include "learning/train_siblings.h"

namespace reversi::learning {
namespace {

// A training sample of a stage: which sample of which stage, and its weight.
struct Use {
  // Index into data.train[stage], not a copy of the sample, so the training data must not change
  // while uses exist.
  std::uint32_t index;
  std::uint8_t stage;
  float weight;
};

// A stage's own positions at weight 1 and its neighbours' at
// `neighbourWeight`, scaled down where a neighbour has more positions than
// the stage itself, so that a small stage (the first, whose positions are
// few once folded) still fits its own positions.
std::vector<Use> StageUses(const FitData& data, int stage, float neighbourWeight) {
  std::vector<Use> uses;
  const auto own = static_cast<float>(data.train[stage].size());
  for (int s = std::max(0, stage - 1); s <= std::min(STAGE_COUNT - 1, stage + 1); ++s) {
    const auto size = static_cast<float>(data.train[s].size());
    // With 100 own positions, 400 in a neighbour and a neighbourWeight of 0.5, a neighbour's
    // sample weighs 0.5 * 100 / 400 = 0.125, so that neighbour totals 50 against 100. A stage with
    // no positions of its own gives its neighbours weight 0, ends with no uses and is not trained.
    const float w =
        s == stage ? 1.0f : neighbourWeight * std::min(1.0f, own / std::max(1.0f, size));
    if (w <= 0) continue;
    for (std::size_t i = 0; i < data.train[s].size(); ++i) {
      uses.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(s), w});
    }
  }
  return uses;
}

// Adam over one stage's weights; only the entries a batch reaches move.
class StageAdam {
 public:
  // Works directly on the caller's slice of STAGE_FLOATS weights, which must stay in place for the
  // life of this object.
  StageAdam(float* weights) : w_(weights), m_(STAGE_FLOATS), v_(STAGE_FLOATS), g_(STAGE_FLOATS) {
    touched_.reserve(STAGE_FLOATS);
  }

  void Add(const FeatureIndices& f, float gradient) {
    for (int k = 0; k < SLOT_COUNT; ++k) {
      const int i = SLOT_OFFSET[k] + f[k];
      // A zero gradient doubles as the mark for "not listed yet". Should contributions cancel to
      // exactly 0, the tiny value below keeps the entry from being listed twice, which would make
      // Step update it twice.
      if (g_[i] == 0.0f) touched_.push_back(i);
      g_[i] += gradient;
      if (g_[i] == 0.0f) g_[i] = 1e-30f;  // stays listed once
    }
  }

  // Applies the gathered gradients as a weighted mean and clears them for the next batch. The
  // moments of entries outside the batch do not decay, and the l2 pull acts only on entries the
  // batch reached.
  void Step(float rate, float l2, float batchWeight) {
    constexpr float B1 = 0.9f, B2 = 0.999f, EPS = 1e-8f;
    ++t_;
    // Undoes the bias of moments that start at zero. At the first step m is 0.1 * g and c1 is 0.1,
    // and v and c2 cancel likewise, so a touched weight moves by about the full rate whatever the
    // size of g. The step count is shared by the whole stage, not kept per entry.
    const float c1 = 1.0f - std::pow(B1, static_cast<float>(t_));
    const float c2 = 1.0f - std::pow(B2, static_cast<float>(t_));
    for (int i : touched_) {
      const float g = g_[i] / batchWeight + l2 * w_[i];
      m_[i] = B1 * m_[i] + (1 - B1) * g;
      v_[i] = B2 * v_[i] + (1 - B2) * g * g;
      w_[i] -= rate * (m_[i] / c1) / (std::sqrt(v_[i] / c2) + EPS);
      g_[i] = 0.0f;
    }
    touched_.clear();
  }

 private:
  float* w_;
  std::vector<float> m_, v_, g_;
  std::vector<int> touched_;
  long long t_ = 0;
};

float Dot(const float* w, const FeatureIndices& f) {
  float sum = 0;
  for (int j = 0; j < SLOT_COUNT; ++j) sum += w[SLOT_OFFSET[j] + f[j]];
  return sum;
}

// The gradient of the loss at an error: squared, or Huber's past settings.huber.
float Loss(const FitSettings& settings, float error) {
  // With huber at 4 an error of 10 pulls no harder than one of 4; at 0 or below nothing is
  // clipped. The factor 2 of a squared error is left out.
  return settings.huber > 0 ? std::clamp(error, -settings.huber, settings.huber) : error;
}

// The sample of a position, or of its image with the colours exchanged
// (the label negated).
FitData::Sample SampleOf(ai::Board& board, const TrainPosition& p, float target, bool exact,
                         bool exchanged) {
  const DiscBoards d = exchanged ? DiscBoards{p.discs.white, p.discs.black} : p.discs;
  // The side to move flips along with the discs, so the image is the same situation seen from the
  // other colour: black to move at +6 becomes white to move at -6.
  board.SetPosition(SquaresOf(d), p.blackToMove != exchanged);
  return {ExtractFeatures(board, FoldTables::Get()), exchanged ? -target : target, exact};
}

// The errors of group g's members less their mean, in `out`.
void GroupResiduals(const FitData::Groups& groups, std::size_t g, const float* w,
                    std::vector<float>& out) {
  // Group g owns samples begin[g] up to but not including begin[g + 1], and must have at least one
  // member for the mean.
  const std::uint32_t first = groups.begin[g], last = groups.begin[g + 1];
  out.clear();
  float mean = 0;
  for (std::uint32_t k = first; k < last; ++k) {
    out.push_back(Dot(w, groups.samples[k].features) - groups.samples[k].target);
    mean += out.back();
  }
  mean /= static_cast<float>(out.size());
  // An offset shared by the whole group cancels, so only differences between siblings count.
  // Predictions 5 and 3 against targets 4 and 0 have errors 1 and 3, a mean of 2 and residuals -1
  // and +1.
  for (float& r : out) r -= mean;
}

// One epoch of a stage: shuffled passes over its uses, as many as make
// settings.minSteps steps, so that a stage with few positions still
// converges; the stage's sibling groups are spread over the steps of a pass.
void FitStage(const FitData& data, const FitSettings& settings, float rate, std::vector<Use>& uses,
              int stage, SplitMix& rng, StageAdam& adam, float* w) {
  const std::size_t batch = static_cast<std::size_t>(std::max(1, settings.batch));
  const std::size_t steps = (uses.size() + batch - 1) / batch;
  const std::size_t minSteps = static_cast<std::size_t>(std::max(1, settings.minSteps));
  // Both divisions round up: 1000 uses in batches of 256 make 4 steps, and a minSteps of 10 then
  // needs 3 passes, 12 steps in all. A stage without uses gets no pass, which also avoids dividing
  // by zero, and its sibling groups are then not trained either.
  const std::size_t passes = steps == 0 ? 0 : (minSteps + steps - 1) / steps;
  const FitData::Groups& groups = data.trainGroups[stage];
  const bool useGroups = settings.siblingWeight > 0 && groups.Count() > 0;
  std::vector<std::uint32_t> order(useGroups ? groups.Count() : 0);
  std::iota(order.begin(), order.end(), 0u);
  // Rounded up so that a pass reaches every group: 10 groups over 4 steps are taken as 3, 3, 3 and
  // 1.
  const std::size_t groupsPerStep = steps == 0 ? 0 : (order.size() + steps - 1) / steps;
  std::vector<float> residuals;
  for (std::size_t pass = 0; pass < passes; ++pass) {
    // Fisher-Yates shuffle. It works in place on the caller's list, so the next epoch goes on from
    // this order and the outcome depends on the generator's state as well as its seed.
    for (std::size_t i = uses.size(); i > 1; --i) std::swap(uses[i - 1], uses[rng.Below(i)]);
    for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[rng.Below(i)]);
    std::size_t nextGroup = 0;
    for (std::size_t begin = 0; begin < uses.size(); begin += batch) {
      const std::size_t end = std::min(uses.size(), begin + batch);
      float weightSum = 0;
      for (std::size_t k = begin; k < end; ++k) {
        const Use& u = uses[k];
        const FitData::Sample& s = data.train[u.stage][u.index];
        // The weights stay fixed until Step, so all gradients of a batch, those of the sibling
        // groups included, are taken at the same point.
        adam.Add(s.features, u.weight * Loss(settings, Dot(w, s.features) - s.target));
        weightSum += u.weight;
      }
      for (std::size_t k = 0; k < groupsPerStep && nextGroup < order.size(); ++k, ++nextGroup) {
        GroupResiduals(groups, order[nextGroup], w, residuals);
        const std::uint32_t first = groups.begin[order[nextGroup]];
        for (std::size_t m = 0; m < residuals.size(); ++m) {
          // Residuals keep the order of the group's samples, so residual m belongs to sample first
          // + m. As they sum to zero, a residual is also the gradient of half the group's squared
          // residuals. Loss is not applied, so huber does not clip them.
          adam.Add(groups.samples[first + m].features, settings.siblingWeight * residuals[m]);
        }
        // Group members count in the divisor too, so adding groups shifts the balance of the batch
        // rather than enlarging its step.
        weightSum += settings.siblingWeight * static_cast<float>(residuals.size());
      }
      adam.Step(rate, settings.l2, weightSum);
    }
  }
}

}  // namespace

// Pools both kinds by count, so it is not the average of ExactMae and OtherMae. With no samples
// the three return 0 instead of dividing by zero.
double StageErrors::Mae() const {
  const long long n = exactCount + otherCount;
  return n ? (exactSum + otherSum) / static_cast<double>(n) : 0.0;
}
double StageErrors::ExactMae() const { return exactCount ? exactSum / exactCount : 0.0; }
double StageErrors::OtherMae() const { return otherCount ? otherSum / otherCount : 0.0; }

FitData PrepareFitData(const TrainSet& set, float searchBlend, const JobContext& job) {
  // Features are read off a board per chunk of positions, then sorted into
  // the stages in position order. Every training position also comes with
  // its colours exchanged and its label negated: the computer player adds
  // the mobility and fix-disc weights of its own colour, so those tables
  // must mean the same for either colour.
  const std::size_t n = set.positions.size();
  // Sized up front so that the tasks can write by position index without a lock. Slots of
  // unlabelled positions stay at their defaults and are skipped below.
  std::vector<FitData::Sample> samples(n), swapped(n);
  constexpr std::size_t CHUNK = 8192;
  ParallelFor(static_cast<int>((n + CHUNK - 1) / CHUNK), job.Threads(), [&](int chunk) {
    auto board = std::make_unique<ai::Board>();
    for (std::size_t i = chunk * CHUNK; i < std::min(n, (chunk + 1) * CHUNK); ++i) {
      const TrainPosition& p = set.positions[i];
      if (p.kind == LabelKind::NONE) continue;
      const bool exact = p.kind == LabelKind::EXACT;
      float target = p.target;
      // Moves an inexact label part of the way to the search value: target 10, search 6 and a
      // blend of 0.25 give 9. Exact labels, and positions whose search value is NaN, keep their
      // target.
      if (!exact && !std::isnan(p.search)) target += searchBlend * (p.search - p.target);
      samples[i] = SampleOf(*board, p, target, exact, false);
      if (!p.heldOut) swapped[i] = SampleOf(*board, p, target, exact, true);
    }
  });
  FitData data;
  // Appending in one thread, in position order, keeps the sample lists, and with them the later
  // shuffles, independent of the thread count.
  for (std::size_t i = 0; i < n; ++i) {
    const TrainPosition& p = set.positions[i];
    if (p.kind == LabelKind::NONE) continue;
    const int stage = StageOf(60 - p.empties);
    (p.heldOut ? data.heldOut : data.train)[stage].push_back(samples[i]);
    if (!p.heldOut) data.train[stage].push_back(swapped[i]);
  }
  return data;
}

float Predict(const std::vector<float>& weights, int stage, const FeatureIndices& f) {
  // The weights of all stages lie end to end, so the stage selects a slice of STAGE_FLOATS
  // entries.
  return Dot(weights.data() + static_cast<std::size_t>(stage) * STAGE_FLOATS, f);
}

std::array<StageErrors, STAGE_COUNT> Errors(
    const std::array<std::vector<FitData::Sample>, STAGE_COUNT>& samples,
    const std::vector<float>& weights, const JobContext& job) {
  std::array<StageErrors, STAGE_COUNT> errors{};
  ParallelFor(STAGE_COUNT, job.Threads(), [&](int stage) {
    // A task writes only its own stage's entry, so the sums need no lock. Samples are judged with
    // the weights of their own stage, although neighbouring stages trained on them too.
    StageErrors& e = errors[stage];
    for (const FitData::Sample& s : samples[stage]) {
      const double d = std::abs(Predict(weights, stage, s.features) - s.target);
      (s.exact ? e.exactSum : e.otherSum) += d;
      ++(s.exact ? e.exactCount : e.otherCount);
    }
  });
  return errors;
}

namespace {

// The mean over every held-out group member of the errors by stage.
double MeanSiblingError(const FitData& data, const std::array<double, STAGE_COUNT>& errors) {
  double sum = 0;
  double count = 0;
  for (int s = 0; s < STAGE_COUNT; ++s) {
    const auto n = static_cast<double>(data.heldOutGroups[s].samples.size());
    // The stage errors are means per member, so this restores their sums: 2 over 10 members and 4
    // over 30 give 140 / 40 = 3.5.
    sum += errors[s] * n;
    count += n;
  }
  return count > 0 ? sum / count : 0.0;
}

}  // namespace

// Here an entry of groups.games is a set of sibling positions. Samples are built in parallel per
// group and then appended in group order, so the result does not depend on the threads.
void AddSiblingGroups(FitData& data, const TrainSet& groups, const JobContext& job) {
  // Per group: its members' samples, and those with the colours exchanged.
  std::vector<std::vector<FitData::Sample>> own(groups.games.size()), swapped(groups.games.size());
  ParallelFor(static_cast<int>(groups.games.size()), job.Threads(), [&](int g) {
    auto board = std::make_unique<ai::Board>();
    for (std::uint32_t i : GroupMembers(groups, g)) {
      const TrainPosition& p = groups.positions[i];
      const bool exact = p.kind == LabelKind::EXACT;
      // A member with neither an exact label nor a search value cannot be compared with its
      // siblings, so the whole group is emptied and the size check below drops it.
      if (!exact && std::isnan(p.search)) {
        own[g].clear();
        swapped[g].clear();
        return;
      }
      const float value = exact ? p.target : p.search;
      own[g].push_back(SampleOf(*board, p, value, exact, false));
      if (!groups.gameHeldOut[g]) swapped[g].push_back(SampleOf(*board, p, value, exact, true));
    }
  });
  auto append = [](FitData::Groups& to, const std::vector<FitData::Sample>& members) {
    to.samples.insert(to.samples.end(), members.begin(), members.end());
    // Stores the running end of the group: groups of 3 and then 2 members add 3 and 5, and an end
    // is also the start of the next group.
    to.begin.push_back(static_cast<std::uint32_t>(to.samples.size()));
  };
  for (std::size_t g = 0; g < groups.games.size(); ++g) {
    if (own[g].size() < 2) continue;  // one move: nothing to order
    const std::uint32_t first = groups.games[g][0];
    // The first member decides the stage for the whole group, since its members are compared under
    // one set of weights.
    const int stage = StageOf(60 - groups.positions[first].empties);
    if (groups.gameHeldOut[g]) {
      append(data.heldOutGroups[stage], own[g]);
      continue;
    }
    append(data.trainGroups[stage], own[g]);
    // The colour-exchanged image forms a group of its own; mixed with the originals, its negated
    // labels would distort the mean.
    append(data.trainGroups[stage], swapped[g]);
  }
}

std::array<double, STAGE_COUNT> SiblingErrors(const FitData& data,
                                              const std::vector<float>& weights,
                                              const JobContext& job) {
  std::array<double, STAGE_COUNT> errors{};
  ParallelFor(STAGE_COUNT, job.Threads(), [&](int stage) {
    const FitData::Groups& groups = data.heldOutGroups[stage];
    const float* w = weights.data() + static_cast<std::size_t>(stage) * STAGE_FLOATS;
    std::vector<float> residuals;
    double sum = 0;
    for (std::size_t g = 0; g < groups.Count(); ++g) {
      GroupResiduals(groups, g, w, residuals);
      for (float r : residuals) sum += std::abs(r);
    }
    // Mean absolute residual per member, not per group, so larger groups weigh more; 0 for a stage
    // without held-out groups.
    errors[stage] = groups.samples.empty() ? 0.0 : sum / static_cast<double>(groups.samples.size());
  });
  return errors;
}

std::vector<float> Fit(const FitData& data, const FitSettings& settings, const JobContext& job) {
  // The optimisers below keep pointers into this vector, so it must not be resized while they are
  // in use.
  std::vector<float> weights(FILE_FLOATS, 0.0f);
  std::array<std::vector<Use>, STAGE_COUNT> uses;
  std::vector<std::unique_ptr<StageAdam>> adams;
  std::vector<SplitMix> rngs;
  for (int s = 0; s < STAGE_COUNT; ++s) {
    uses[s] = StageUses(data, s, settings.neighbourWeight);
    adams.push_back(std::make_unique<StageAdam>(weights.data() + std::size_t(s) * STAGE_FLOATS));
    // One generator per stage, seeded by stage number, keeps the shuffles the same however the
    // stages are spread over threads.
    rngs.push_back({settings.seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(s)});
  }
  const auto start = std::chrono::steady_clock::now();
  for (int epoch = 0; epoch < settings.epochs; ++epoch) {
    // Checked between epochs only, so an epoch under way finishes first; the empty result tells
    // the caller that the fit was interrupted.
    if (job.Aborted()) return {};
    // Falls linearly towards a tenth of the starting rate: with 10 epochs the factor runs from 1
    // down to 0.19 in the last one.
    const float rate =
        settings.rate * (1.0f - 0.9f * static_cast<float>(epoch) / std::max(1, settings.epochs));
    ParallelFor(STAGE_COUNT, job.Threads(), [&](int s) {
      FitStage(data, settings, rate, uses[s], s, rngs[s], *adams[s],
               weights.data() + std::size_t(s) * STAGE_FLOATS);
    });
    const auto errors = HeldOutErrors(data, weights, job);
    StageErrors all;
    // Adds sums and counts rather than averaging stage means, so stages weigh by their number of
    // samples.
    for (const StageErrors& e : errors) {
      all.exactSum += e.exactSum;
      all.exactCount += e.exactCount;
      all.otherSum += e.otherSum;
      all.otherCount += e.otherCount;
    }
    char detail[128];
    int used = std::snprintf(detail, sizeof detail, "held-out mae %.3f (exact %.3f, outcome %.3f)",
                             all.Mae(), all.ExactMae(), all.OtherMae());
    if (data.HasHeldOutGroups()) {
      // Continues at the terminating zero of the first part, within the space that is left.
      std::snprintf(detail + used, sizeof detail - used, ", siblings %.3f",
                    MeanSiblingError(data, SiblingErrors(data, weights, job)));
    }
    job.Report({"fit", epoch + 1, settings.epochs,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                detail});
  }
  return weights;
}

std::vector<float> WeightFloats(const std::vector<std::uint8_t>& bytes) {
  std::vector<float> w(FILE_FLOATS);
  for (std::size_t i = 0; i < w.size(); ++i) {
    // Assembles the bytes lowest first, independent of the host's byte order; 00 00 80 3f becomes
    // 0x3f800000, which is 1.0f. The input must hold at least 4 * FILE_FLOATS bytes.
    const std::uint32_t u = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
                            std::uint32_t(bytes[4 * i + 2]) << 16 |
                            std::uint32_t(bytes[4 * i + 3]) << 24;
    std::memcpy(&w[i], &u, 4);
  }
  return w;
}

}  // namespace reversi::learning
