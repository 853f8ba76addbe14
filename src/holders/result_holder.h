// ResultHolder as a one-instance data holder: the outcome of the match just
// finished. Destroy() removes the holder, so that the next use creates a
// fresh one (result DRAW, counts 0, stoneWin NONE). The holder's object is
// named "ResultData".
#pragma once

#include "data/result_data.h"
#include "services/singleton.h"

namespace reversi::holders {

class ResultHolder : public services::SingletonData<ResultHolder>, public data::ResultData {
 public:
  void Destroy() { object().Destroy(); }
  void Start() override { object().SetName("ResultData"); }
};

}  // namespace reversi::holders
