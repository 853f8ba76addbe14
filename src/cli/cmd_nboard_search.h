#pragma once
// What the NBoard engine asks of the computer player: the best move, the
// value of every move and the value of a position, each from the side that
// asks, exact (through ExactSolve) once the empties are within the endgame
// depth. Runs on the engine's search thread only.
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ai/search.h"
#include "cli/cmd_nboard_exact.h"
#include "rules/notation.h"

namespace reversi::cli {

struct MoveValue {
  std::optional<Position> move;  // none: a pass
  float value = 0;               // discs for the side to move
  bool exact = false;
};

// The search depths of NBoard's "set depth N" (1-60): depths 1-9 are those of
// levels 4-12 with their exact endgames (14 empties at depth 9); deeper asks
// search up to depth 16 with the exact endgame one square deeper per step, up
// to 18 empties. Measured on one core (`go` after f5d6c3d3c4): depth 12 1.0 s,
// 14 4.9 s, 16 63 s; the exact best move from 16 empties 0.46 s, 18 3.7 s,
// 20 30 s.
ai::LevelDepths NboardDepths(int depth);

class NboardSearch {
 public:
  NboardSearch(const ai::WeightSource& weights, std::shared_ptr<const std::atomic<bool>> abort);

  // All throw ai::SearchAborted when the flag rises. A position whose side
  // has no move gives the pass, valued after it.
  MoveValue Best(const BoardSetup& position, ai::LevelDepths depths);
  std::vector<MoveValue> EveryMove(const BoardSetup& position, ai::LevelDepths depths);
  // The value of the position for `forBlack`.
  MoveValue Value(const BoardSetup& position, bool forBlack, ai::LevelDepths depths);

  // Nodes visited since the last call.
  std::uint64_t TakeNodes();
  static bool IsExact(const BoardSetup& position, ai::LevelDepths depths);

 private:
  ai::AISearch& SearchOf(ai::LevelDepths depths);
  std::optional<MoveValue> PassOrEnd(const BoardSetup& position, ai::LevelDepths depths);
  std::vector<MoveValue> ExactMoves(const BoardSetup& position, bool onlyBest);

  const ai::WeightSource& weights_;
  std::shared_ptr<const std::atomic<bool>> abort_;
  ExactSolve exact_;
  std::map<std::pair<int, int>, std::unique_ptr<ai::AISearch>> searches_;
  std::uint64_t nodes_ = 0;
};

}  // namespace reversi::cli
