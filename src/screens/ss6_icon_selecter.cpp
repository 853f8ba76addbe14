/*
 * Picks the disc to show once, at start, from the match settings.
 */
#include "screens/ss6_icon_selecter.h"

#include "screens/holders/setting_data.h"

namespace reversi::screens {

void SS6IconSelecter::Start() {
  isStart = false;
  const SettingData& s = *SettingData::Instance();
  // When the person moves second against the computer, the person's icon compares true with false
  // and is white.
  const bool showBlack = s.IsAIMode() ? isPlayerIcon == s.IsPrevious() : isPlayerIcon;
  if (black) black->Hide(!showBlack);
  if (white) white->Hide(showBlack);
}

}  // namespace reversi::screens
