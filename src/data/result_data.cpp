#include "data/result_data.h"

namespace reversi::data {

void ResultData::Write(const FinalCounts& counts) {
  const Stone mine = OwnStone(counts.mineIsBlack);
  const Stone other = OwnStone(!counts.mineIsBlack);
  if (counts.mine > counts.other) {
    result = Result::WIN;
    countWin = counts.mine;
    countLose = counts.other;
    stoneWin = mine;
  } else if (counts.mine < counts.other) {
    result = Result::LOSE;
    countWin = counts.other;
    countLose = counts.mine;
    stoneWin = other;
  } else {
    result = Result::DRAW;
    countWin = counts.mine;
    countLose = counts.other;
    stoneWin = mine;
  }
}

const char* ResultName(ResultData::Result result) {
  switch (result) {
    case ResultData::Result::WIN:
      return "WIN";
    case ResultData::Result::LOSE:
      return "LOSE";
    default:
      return "DRAW";
  }
}

}  // namespace reversi::data
