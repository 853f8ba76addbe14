/*
 * Learns the evaluation weights by steepest descent on game records and writes them to the weight
 * file. Run is the whole path: read and filter the records, zero the weights, turn the games into
 * positions, repeat the descent step, then write. All steps share weightAll, laid out stage by
 * stage and feature by feature; the descent addresses only canonical (folded) entries, and
 * WriteWeights spreads their values to the mirrored patterns. SteepestDescentMethodSequential does
 * a step straight from the boards, without the prepared positions.
 */
#include "learning/linear_regression.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace reversi::learning {

LinearRegression::LinearRegression(LearnSettings settings, const JobContext& job)
    : weightAll(FILE_FLOATS, 0.0f), settings_(std::move(settings)), job_(job) {}

bool LinearRegression::ReadRecords() {
  // Both are cleared, so a second call does not add to the records of the first.
  records_ = {};
  summary_ = {};
  if (settings_.fromYears) {
    for (int year = settings_.years.from; year <= settings_.years.to; ++year) {
      AppendDatabase(settings_.books.YearDatabase(year), YearFileName(year), records_, summary_,
                     job_);
    }
  } else {
    AppendDatabase(settings_.books.MergedDatabase(), "ffo.wtb", records_, summary_, job_);
  }
  RemoveDamagedRecords(records_, summary_, job_);
  job_.Log("records: " + summary_.Text());
  // Missing years are tolerated as long as one file was read. A file whose records were all
  // rejected still counts as read, so success does not promise that there are records.
  if (summary_.filesRead == 0) {
    error_ = settings_.fromYears ? "no yearly database could be read in " + settings_.books.Folder()
                                 : "cannot read " + settings_.books.MergedDatabase();
    return false;
  }
  return true;
}

void LinearRegression::Prepare() {
  // The positions have to be built first, since the descent is constructed from them. ReadRecords
  // does not reset either, so after new records are read Prepare has to be called again.
  positions_ = BuildPositionSet(records_.records, job_);
  descent_ = std::make_unique<Descent>(positions_, settings_.chunksPerStage);
}

IterationResult LinearRegression::SteepestDescentMethod() {
  if (!descent_) Prepare();
  const IterationResult r = descent_->Iterate(weightAll, job_.Threads());
  job_.Log("diff max:" + FloatText(r.diffMax));
  job_.Log("diff min:" + FloatText(r.diffMin));
  return r;
}

IterationResult LinearRegression::FinishIteration(const std::vector<float>& errors,
                                                  const std::vector<std::int32_t>& counts,
                                                  double squared, long long positions) {
  IterationResult r;
  // Both start at the opposite extreme, so the first change replaces them.
  r.diffMax = -std::numeric_limits<float>::max();
  r.diffMin = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < weightAll.size(); ++i) {
    // The step is the mean error of an entry times BETA, but the divisor is at least MIN_COUNT, so
    // entries seen rarely move less than their mean would ask. An entry that no position reached
    // has error 0 and stays as it is.
    const float change = errors[i] * BETA / static_cast<float>(std::max(counts[i], MIN_COUNT));
    weightAll[i] += change;
    r.diffMax = std::max(r.diffMax, change);
    r.diffMin = std::min(r.diffMin, change);
  }
  r.squaredError = squared;
  r.positions = positions;
  job_.Log("diff max:" + FloatText(r.diffMax));
  job_.Log("diff min:" + FloatText(r.diffMin));
  return r;
}

IterationResult LinearRegression::SteepestDescentMethodSequential() {
  // Errors and counts are gathered over all positions while weightAll stays fixed; FinishIteration
  // changes the weights only at the end, so the order of the records does not decide which weights
  // a prediction uses.
  std::vector<float> errors(FILE_FLOATS, 0.0f);
  std::vector<std::int32_t> counts(FILE_FLOATS, 0);
  double squared = 0;
  long long positions = 0;
  for (const Record& record : records_.records) {
    board.InitReversi();
    const int count = MoveCount(record);
    const auto target = static_cast<float>(LearningTarget(record));
    for (int j = 0; j < count; ++j) {
      const std::uint8_t m = record[RECORD_BEGIN + j];
      board.PutStone(m / 10 - 1, m % 10 - 1);
      // Read after the move is played, so it is the stage of the resulting position.
      // BuildPositionSet takes j / 4 instead.
      const int stage = StageOf(board.TurnCount());
      // The 44 instances as (feature, canonical index), in slot order.
      std::array<std::pair<int, int>, SLOT_COUNT> inst{};
      int s = 0;
      for (int r = 1; r <= 6; ++r) {
        // Read before s++ moves on, so that feature and index belong to the same slot.
        const int f = SLOT_FEATURE[s];
        inst[s++] = {f, board.NormalizeHorizontalOrVertical(board.GetHorizontalPuttern(r))};
      }
      for (int c = 1; c <= 6; ++c) {
        const int f = SLOT_FEATURE[s];
        inst[s++] = {f, board.NormalizeHorizontalOrVertical(board.GetVerticalPuttern(c))};
      }
      for (int i = 2; i <= 8; ++i) {
        const int f = SLOT_FEATURE[s];
        inst[s++] = {f, board.NormalizeDiagonal(board.GetDiagUptoPuttern(i), i)};
      }
      for (int i = 2; i <= 8; ++i) {
        const int f = SLOT_FEATURE[s];
        inst[s++] = {f, board.NormalizeDiagonal(board.GetDiagDowntoPuttern(i), i)};
      }
      inst[s++] = {7, board.NormalizeEdge2X(board.GetEdge2XTop())};
      inst[s++] = {7, board.NormalizeEdge2X(board.GetEdge2XBottom())};
      inst[s++] = {7, board.NormalizeEdge2X(board.GetEdge2XLeft())};
      inst[s++] = {7, board.NormalizeEdge2X(board.GetEdge2XRight())};
      // Corner values go in as they are, without a Normalize call, which agrees with the default
      // case of Canonical.
      inst[s++] = {8, board.GetCorner2x5TopLeftHorizontal()};
      inst[s++] = {8, board.GetCorner2x5TopLeftVertical()};
      inst[s++] = {8, board.GetCorner2x5BottomRightHorizontal()};
      inst[s++] = {8, board.GetCorner2x5BottomRightVertical()};
      inst[s++] = {8, board.GetCorner2x5BottomLeftHorizontal()};
      inst[s++] = {8, board.GetCorner2x5BottomLeftVertical()};
      inst[s++] = {8, board.GetCorner2x5TopRightHorizontal()};
      inst[s++] = {8, board.GetCorner2x5TopRightVertical()};
      inst[s++] = {9, board.NormalizeTriangle(board.GetTriangleTopLeft())};
      inst[s++] = {9, board.NormalizeTriangle(board.GetTriangleBottomRight())};
      inst[s++] = {9, board.NormalizeTriangle(board.GetTriangleBottomLeft())};
      inst[s++] = {9, board.NormalizeTriangle(board.GetTriangleTopRight())};
      inst[s++] = {10, board.CountMobilityBlack()};
      inst[s++] = {11, board.CountFixBlack()};
      // Position of an instance in weightAll: whole stages first, then the feature's offset within
      // the stage, then the canonical index.
      auto at = [&](const std::pair<int, int>& fi) {
        return static_cast<std::size_t>(stage) * STAGE_FLOATS + FEATURE_OFFSET[fi.first] +
               fi.second;
      };
      float pattern = 0.0f;
      for (int k = 0; k < PATTERN_SLOTS; ++k) pattern += weightAll[at(inst[k])];
      // Slots 42 and 43, mobility and fix discs, are added after the pattern sum. Float addition
      // depends on order, so regrouping could change the last digits.
      const float prediction = pattern + weightAll[at(inst[42])] + weightAll[at(inst[43])];
      const float e = target - prediction;
      squared += static_cast<double>(e) * e;
      ++positions;
      for (const auto& fi : inst) {
        // Several slots may share an entry: after the first move all four edges are still empty,
        // so that edge entry receives e four times and its count rises by 4.
        errors[at(fi)] += e;
        counts[at(fi)] += 1;
      }
    }
  }
  return FinishIteration(errors, counts, squared, positions);
}

int LinearRegression::Canonical(int feature, int p) const {
  // Has to fold exactly as the indices were folded during learning, or WriteWeights would copy
  // from entries that were never trained.
  switch (feature) {
    case 0:
    case 1:
    case 2:
      return board.NormalizeHorizontalOrVertical(p);
    case 3:
    case 4:
    case 5:
    case 6:
      // Features 3 to 6 map to diagonals 2 to 5, the same ones FoldTables is built from.
      return board.NormalizeDiagonal(p, 2 + (feature - 3));  // 5 ... 8 squares
    case 7:
      return board.NormalizeEdge2X(p);
    case 9:
      return board.NormalizeTriangle(p);
    default:
      return p;  // corner 2x5, mobility and fix discs are not folded
  }
}

bool LinearRegression::WriteWeights(const std::string& path) {
  // The range starts inverted, at the lowest and highest float, so the first canonical weight sets
  // both ends.
  maxWeight = -3.4028235e38f;
  minWeight = 3.4028235e38f;
  if (!editor.WriteBinary(path)) {
    error_ = editor.Error();
    return false;
  }
  for (int stage = 0; stage < STAGE_COUNT; ++stage) {
    for (int f = 0; f < FEATURE_COUNT; ++f) {
      const float* table =
          weightAll.data() + static_cast<std::size_t>(stage) * STAGE_FLOATS + FEATURE_OFFSET[f];
      for (int p = 0; p < FEATURE_SIZE[f]; ++p) {
        const int c = Canonical(f, p);
        // Only canonical entries count for the range; the descent never reaches the others, and
        // their untouched values would distort it.
        if (c == p) {
          maxWeight = std::max(maxWeight, table[p]);
          minWeight = std::min(minWeight, table[p]);
        }
        // The file gets a value for every pattern, each mirrored one repeating its canonical
        // partner, so a reader can index it without folding. weightAll itself is not changed.
        editor.Write(table[c]);
      }
    }
    // Checked once per stage; the unfinished output is abandoned instead of being closed as a
    // complete file.
    if (job_.Aborted()) {
      editor.AbandonWriter();
      error_ = "interrupted";
      return false;
    }
  }
  if (!editor.closeWriter()) {
    error_ = editor.Error();
    return false;
  }
  return true;
}

bool LinearRegression::Run() {
  if (!ReadRecords()) return false;
  // Each run learns from zero and does not continue from the weights of an earlier one.
  std::fill(weightAll.begin(), weightAll.end(), 0.0f);
  Prepare();
  job_.Log("positions: " + std::to_string(positions_.positions) + " of " +
           std::to_string(positions_.games) + " games");
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < settings_.repetition; ++i) {
    // Stopping here leaves the weight file as it was, since writing starts only after the last
    // iteration.
    if (job_.Aborted()) {
      error_ = "interrupted";
      return false;
    }
    const IterationResult r = SteepestDescentMethod();
    // Measured from the start of the loop, so reading and replaying the games are not included.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char detail[64];
    std::snprintf(detail, sizeof detail, "rms error %.4f", r.RmsError());
    job_.Report({"learn", i + 1, settings_.repetition, seconds, detail});
  }
  if (!WriteWeights(settings_.books.WeightFile())) return false;
  // WriteWeights computes both figures, so they can be logged only after it.
  job_.Log("weight max:" + FloatText(maxWeight));
  job_.Log("weight min:" + FloatText(minWeight));
  return true;
}

}  // namespace reversi::learning
