/*
 * Turns the final stone counts into a verdict seen from one side, with the counts and colour to
 * show for it, and gives each verdict its name.
 */
#include "data/result_data.h"

namespace reversi::data {

void ResultData::Write(const FinalCounts& counts) {
  const Stone mine = OwnStone(counts.mineIsBlack);
  const Stone other = OwnStone(!counts.mineIsBlack);
  if (counts.mine > counts.other) {
    result = Verdict::WIN;
    countWin = counts.mine;
    countLose = counts.other;
    stoneWin = mine;
  } else if (counts.mine < counts.other) {
    // With 20 of mine against 44, countWin becomes 44 and countLose 20.
    result = Verdict::LOSE;
    countWin = counts.other;
    countLose = counts.mine;
    stoneWin = other;
  } else {
    result = Verdict::DRAW;
    countWin = counts.mine;
    countLose = counts.other;
    stoneWin = mine;
  }
}

const char* ResultName(ResultData::Verdict result) {
  switch (result) {
    case ResultData::Verdict::WIN:
      return "WIN";
    case ResultData::Verdict::LOSE:
      return "LOSE";
    default:
      return "DRAW";
  }
}

}  // namespace reversi::data
