/*
 * Shows a level's picture by hiding all of them and then revealing one.
 */
#include "screens/ss6_level_selecter.h"

namespace reversi::screens {

void SS6LevelSelecter::HideAll() {
  for (auto* r : ssLevel)
    if (r) r->Hide(true);
}

void SS6LevelSelecter::Start() {
  if (isStartFrame) HideAll();
  isStartFrame = false;
}

void SS6LevelSelecter::Display(int level) {
  // A Start that runs after this call must not hide the picture again.
  isStartFrame = false;
  HideAll();
  // An index out of range or a null entry leaves all pictures hidden.
  if (level >= 0 && level < static_cast<int>(ssLevel.size()) && ssLevel[static_cast<size_t>(level)])
    ssLevel[static_cast<size_t>(level)]->Hide(false);
}

}  // namespace reversi::screens
