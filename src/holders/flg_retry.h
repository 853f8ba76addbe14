// FlgRetry: the retry flag, a one-instance data holder. While set, the next
// title screen does not let a touch skip its logo animation and the next
// sliding dialog is shown in place (which clears it).
#pragma once

#include "services/singleton.h"

namespace reversi::holders {

class FlgRetry : public services::SingletonData<FlgRetry> {
 public:
  bool flgRetry = false;
};

}  // namespace reversi::holders
