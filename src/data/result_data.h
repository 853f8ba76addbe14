#pragma once
// ResultData: the outcome of the match just finished, carried from
// the game screen to the result dialog. Never saved. A plain class; the
// engine's one-instance holder owns one, and its Destroy() drops it so that
// the next use makes a fresh one with the values below.
#include <cstdint>

#include "rules/match.h"
#include "rules/stone.h"

namespace reversi::data {

class ResultData {
 public:
  enum class Verdict : std::int32_t { WIN = 0, LOSE = 1, DRAW = 2 };

  // The outcome from the final counts (the match controller's end of the game):
  // WIN: mine, other, colour of mine; LOSE: other, mine, colour of other;
  // DRAW: mine, other, colour of mine. `counts` already has the wipe-out rule.
  void Write(const FinalCounts& counts);

  // Seen from the person (from black between two people).
  Verdict result = Verdict::DRAW;
  // The count of the side named by `result`: the person's on WIN and DRAW,
  // the opponent's on LOSE.
  int countWin = 0;
  int countLose = 0;
  Stone stoneWin = Stone::NONE;  // colour of the side whose count is countWin
  // The person had help (a take-back, a hint): no points.
  bool assisted = false;
};

const char* ResultName(ResultData::Verdict result);  // "WIN", "LOSE", "DRAW"

}  // namespace reversi::data
