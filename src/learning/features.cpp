/*
 * Turns game records into the compact training input of the descent. Each record is replayed on a
 * search board, and after each move the board's pattern values go through the fold tables to give
 * 44 small indices. BuildPositionSet works in three passes: it lays out a slot for every position,
 * lets threads fill the slots, then counts per stage how often each weight entry is reached. The
 * last pass reads what the second wrote, so their order is fixed.
 */
#include "learning/features.h"

#include <memory>

#include "learning/parallel.h"

namespace reversi::learning {

const FoldTables& FoldTables::Get() {
  // The language runs this initializer once even when several threads arrive together; later calls
  // only read the tables.
  static const FoldTables tables = [] {
    const auto board = std::make_unique<ai::Board>();
    FoldTables t;
    t.line.resize(6561);
    for (int p = 0; p < 6561; ++p) {
      t.line[p] = static_cast<std::uint16_t>(board->NormalizeHorizontalOrVertical(p));
    }
    for (int k = 0; k < 4; ++k) {
      const int i = 2 + k;  // diagonal 2 has five squares, ..., 5 eight
      t.diagonal[k].resize(FEATURE_SIZE[3 + k]);
      for (int p = 0; p < FEATURE_SIZE[3 + k]; ++p) {
        t.diagonal[k][p] = static_cast<std::uint16_t>(board->NormalizeDiagonal(p, i));
      }
    }
    // 59049 is 3 to the 10th, and the largest pattern value, 59048, still fits in 16 bits.
    t.edge.resize(59049);
    t.triangle.resize(59049);
    for (int p = 0; p < 59049; ++p) {
      t.edge[p] = static_cast<std::uint16_t>(board->NormalizeEdge2X(p));
      t.triangle[p] = static_cast<std::uint16_t>(board->NormalizeTriangle(p));
    }
    return t;
  }();
  return tables;
}

FeatureIndices ExtractFeatures(const ai::Board& b, const FoldTables& fold) {
  FeatureIndices f{};
  int s = 0;
  auto put = [&](int value) { f[s++] = static_cast<std::uint16_t>(value); };
  for (int r = 1; r <= 6; ++r) put(fold.line[b.GetHorizontalPuttern(r)]);
  for (int c = 1; c <= 6; ++c) put(fold.line[b.GetVerticalPuttern(c)]);
  // Diagonal i has 8 - |i - 5| squares: folding table 3 - |i - 5|.
  for (int i = 2; i <= 8; ++i) put(fold.diagonal[3 - std::abs(i - 5)][b.GetDiagUptoPuttern(i)]);
  // Diagonals of equal length share a table: i = 7 gives 3 - 2 = 1, the table built from diagonal
  // 3, which also has six squares.
  for (int i = 2; i <= 8; ++i) put(fold.diagonal[3 - std::abs(i - 5)][b.GetDiagDowntoPuttern(i)]);
  put(fold.edge[b.GetEdge2XTop()]);
  put(fold.edge[b.GetEdge2XBottom()]);
  put(fold.edge[b.GetEdge2XLeft()]);
  put(fold.edge[b.GetEdge2XRight()]);
  put(b.GetCorner2x5TopLeftHorizontal());
  put(b.GetCorner2x5TopLeftVertical());
  put(b.GetCorner2x5BottomRightHorizontal());
  put(b.GetCorner2x5BottomRightVertical());
  put(b.GetCorner2x5BottomLeftHorizontal());
  put(b.GetCorner2x5BottomLeftVertical());
  put(b.GetCorner2x5TopRightHorizontal());
  put(b.GetCorner2x5TopRightVertical());
  put(fold.triangle[b.GetTriangleTopLeft()]);
  put(fold.triangle[b.GetTriangleBottomRight()]);
  put(fold.triangle[b.GetTriangleBottomLeft()]);
  put(fold.triangle[b.GetTriangleTopRight()]);
  put(b.CountMobilityBlack());
  put(b.CountFixBlack());
  return f;
}

PositionSet BuildPositionSet(const std::vector<Record>& records, const JobContext& job) {
  PositionSet set;
  set.games = static_cast<long long>(records.size());
  // Where each record's positions go: the move count alone fixes how many
  // positions a record has in each stage, so the slots are laid out first
  // and the threads fill them in place, in record order within each stage.
  const std::size_t n = records.size();
  std::vector<std::array<std::uint32_t, STAGE_COUNT>> firstSlot(n);
  std::array<std::uint32_t, STAGE_COUNT> next{};
  for (std::size_t r = 0; r < n; ++r) {
    // Taken before this record's own moves are added: ten moves then advance stages 0, 1 and 2 by
    // 4, 4 and 2. After the loop, next holds the stage totals.
    firstSlot[r] = next;
    const int count = MoveCount(records[r]);
    for (int j = 0; j < count; ++j) ++next[j / 4];
  }
  for (int s = 0; s < STAGE_COUNT; ++s) {
    set.stages[s].features.resize(next[s]);
    set.stages[s].targets.resize(next[s]);
    set.positions += next[s];
  }
  const FoldTables& fold = FoldTables::Get();
  constexpr int CHUNK = 512;
  // Rounds up: 1000 records give 2 chunks, the second ending at 1000 instead of 1024, and no
  // records give no chunk.
  const int chunks = static_cast<int>((n + CHUNK - 1) / CHUNK);
  ParallelFor(chunks, job.Threads(), [&](int chunk) {
    auto board = std::make_unique<ai::Board>();
    const std::size_t end = std::min(n, static_cast<std::size_t>(chunk + 1) * CHUNK);
    for (std::size_t r = static_cast<std::size_t>(chunk) * CHUNK; r < end; ++r) {
      const Record& record = records[r];
      const int count = MoveCount(record);
      const auto target = static_cast<float>(LearningTarget(record));
      auto slot = firstSlot[r];
      board->InitReversi();
      for (int j = 0; j < count; ++j) {
        const std::uint8_t m = record[RECORD_BEGIN + j];
        board->PutStone(m / 10 - 1, m % 10 - 1);
        StagePositions& stage = set.stages[j / 4];
        // No other record owns these slots, so the threads need no lock, and the vectors were
        // sized beforehand so they do not move.
        const std::uint32_t at = slot[j / 4]++;
        stage.features[at] = ExtractFeatures(*board, fold);
        stage.targets[at] = target;
      }
    }
  });
  // One task per stage keeps each counts vector within a single thread.
  ParallelFor(STAGE_COUNT, job.Threads(), [&](int s) {
    StagePositions& stage = set.stages[s];
    stage.counts.assign(STAGE_FLOATS, 0);
    for (const FeatureIndices& f : stage.features) {
      for (int k = 0; k < SLOT_COUNT; ++k) ++stage.counts[SLOT_OFFSET[k] + f[k]];
    }
  });
  return set;
}

}  // namespace reversi::learning
