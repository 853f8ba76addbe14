#pragma once
// The computer player: a depth-limited fail-soft alpha-beta over the static
// evaluation driven as MTD(f) with a transposition memory in the middle game,
// an exact search of the final disc difference near the end, and the last
// square scored directly. Values are always from the computer player's side.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ai/board.h"
#include "ai/evaluate.h"
#include "ai/memory.h"
#include "rules/position.h"

namespace reversi::ai {

// Thrown by Search when the abort flag was raised while it ran; the board is
// back at the searched position.
class SearchAborted : public std::runtime_error {
 public:
  SearchAborted() : std::runtime_error("search aborted") {}
};

// The two depths of a level (the level table; any other level: 6 / 12).
struct LevelDepths {
  int depth;
  int depthEndgame;
};
LevelDepths DepthsOfLevel(int level);

class AISearch {
 public:
  static constexpr int ALL_TURN = 60;
  static constexpr int DEPTH_ALPHABETA = 3;
  static constexpr float MAX = 3.4028235e38f;

  // Weights from the resource `filename` ("Book/test"); throws
  // WeightFileError when it is missing or short.
  explicit AISearch(const std::string& filename);
  AISearch(const std::string& filename, int level);
  // Weights from bytes already read (the learning tool's file, tests).
  explicit AISearch(const WeightSource& weights);
  AISearch(const WeightSource& weights, int level);
  // Explicit depths, outside the level table (tools, benchmarks).
  AISearch(const WeightSource& weights, LevelDepths depths);

  AISearch(const AISearch&) = delete;
  AISearch& operator=(const AISearch&) = delete;

  void SetAITurn(bool isBlack) { AITurnIsBlack = isBlack; }
  void SetAiTurnToCurrent() { AITurnIsBlack = board.IsBlackTurn(); }
  void PutStone(int row, int col);
  Position Search();
  Position SearchR();
  void ExecuteEvaluateFunction() { EvaluateValue = EvaluationAtMiddle(); }
  bool IsFinished() const { return board.IsFinished(); }
  int CountBlackStone() const { return board.CountBlackStone(); }
  void InitReversi() { board.InitReversi(); }

  bool GetAITurnIsBlack() const { return AITurnIsBlack; }
  float GetEvaluateValue() const { return EvaluateValue; }
  void SetEvaluateValue(float v) { EvaluateValue = v; }
  int Depth() const { return DEPTH; }
  int DepthEndgame() const { return DEPTH_ENDGAME; }
  const Board& GetBoard() const { return board; }

  // Sets up a position as if reached by play (TurnCount = discs - 4), with
  // the blank table built when TurnCount >= ALL_TURN - DEPTH_ENDGAME.
  void SetPosition(const std::array<Stone, 64>& squares, bool isBlackTurn);

  // The exact search plays on copies of the line indices when every empty
  // square is in the blank table (the normal case); false keeps it on the
  // board with PutStone/Undo, the form the copy-and-play one is tested against.
  void SetCopyMakeEndgame(bool on) { copyMake_ = on; }

  // A bound on the memory's records for searches deeper than the levels (0,
  // the default: none). Values stay exact; only the node count grows.
  void SetMemoryLimit(std::size_t entries) { memoryLimit_ = entries; }

  // The search polls this flag (when set) and stops with SearchAborted.
  void SetAbortFlag(std::shared_ptr<const std::atomic<bool>> flag) { abort_ = std::move(flag); }

  // Counters of the last search: positions visited (one per call of a search
  // procedure that looks at its position, the probes of the move ordering
  // not included) and the memory's size at its end.
  std::uint64_t Nodes() const { return nodes_; }
  std::size_t MemoryEntries() const { return currentMemory.Size(); }
  std::size_t MemoryBytes() const { return currentMemory.Bytes(); }

  // Static values and the search procedures, public for tests.
  float EvaluationAtMiddle() const {
    float value = 0.0f + evaluate.EvaluateByPuttern();
    if (!AITurnIsBlack) value = -value;
    value += evaluate.EvaluateByMobility(AITurnIsBlack);
    value += evaluate.EvaluateByFix(AITurnIsBlack);
    return value;
  }
  float EvaluationAtEnd() const;
  float NegaAlpha(int depth, float alpha, float beta, int& put);
  float NegaAlpha(int depth, float alpha, float beta);
  float NegaAlphaWithMemory(int depth, float alpha, float beta, int& put);
  Position MemoryEnhancedTestDriver(int depth, float f);
  Position EndGameSolver();
  float EndGameSolver(float alpha, float beta, int& put);
  float EndGameSolverLast(float alpha, float beta, int& put);
  float EndGameSolverLast(float alpha, float beta);
  // The two move orderings (step 7 of NegaAlphaWithMemory, step 5 of
  // EndGameSolver), in place on the first n entries.
  static void OrderByScore(SquareList& moves, float* score, int n, bool descending);
  static void OrderByReplies(SquareList& moves, int* count, int n);
  static std::int64_t HashFunction(const std::array<int, 8>& horizontal);
  static bool HasSynonym(const MemoryData& memoryData, const std::array<int, 8>& horizontal,
                         bool isBlackTurn);

 private:
  template <bool WITH_PUT>
  float NegaAlphaImpl(int depth, float alpha, float beta, int* put);
  template <bool WITH_PUT>
  float EndGameSolverLastImpl(float alpha, float beta, int* put);
  float EndGameSolverLines(const Board::LineState& st, float alpha, float beta, int& put);
  template <bool WITH_PUT>
  float EndGameSolverLastLines(const Board::LineState& st, float alpha, float beta, int* put);
  float EndValue(int black, int white) const;
  // The memory's answer for a node: the stored value when it settles the
  // node, else none with [alpha, beta] narrowed by the stored bounds; `record`
  // is set up for this position either way.
  std::optional<float> ProbeMemory(std::int64_t key, const std::array<int, 8>& rows, bool side,
                                   float& alpha, float& beta, MemoryData& record);
  // The children of a memory node in the order of `moves`, each valued by
  // `child(m, lo, hi)`, with the fail-soft window; the bounds found go to
  // memory under `key` (but not after an abort).
  template <typename Child>
  float MemoryChildren(const SquareList& moves, bool own, float alpha, float beta, std::int64_t key,
                       MemoryData& record, int& put, Child child);
  template <bool ENDGAME>
  float MemorySearch(int depth, float alpha, float beta, int& put);
  template <bool ENDGAME>
  Position Driver(int depth, float f);
  Position SearchImpl(bool alwaysDriver);
  bool Aborted() {
    if (aborted_) return true;
    if ((++polls_ & 1023) == 0 && abort_ && abort_->load(std::memory_order_relaxed)) {
      aborted_ = true;
    }
    return aborted_;
  }
  bool IsOwnNode() const { return board.IsBlackTurn() == AITurnIsBlack; }

  int DEPTH = 6;
  int DEPTH_ENDGAME = 12;
  std::size_t memoryLimit_ = 0;
  Board board;
  EvaluateFunction evaluate;
  Memory currentMemory;
  bool AITurnIsBlack = true;
  float EvaluateValue = 0.0f;

  std::shared_ptr<const std::atomic<bool>> abort_;
  bool aborted_ = false;
  bool copyMake_ = true;
  std::uint64_t polls_ = 0;
  std::uint64_t nodes_ = 0;
};

}  // namespace reversi::ai
