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
// search up to depth 16 with the exact endgame from depth + 6 empties, up to
// 22. Measured on one core (`go` on a random position): depth 16 of the
// middle game 2.6 s at 20 empties, 11 s at 22, 60 s at 24; the exact best
// move 0.6 s at 20 empties, 4.8 s at 22, 120 s at 24.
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

  // Stops the exact solve in progress (true) or lets the next one run (false).
  void StopExact(bool stopping) { stopping ? exact_.RequestAbort() : exact_.ClearAbort(); }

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
