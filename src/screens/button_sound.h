#pragma once
// The accept or cancel sound of a plain button (the SS6 buttons play their
// own), at the screen's centre.
#include "services/sound_manager.h"

namespace reversi::screens {

inline void PlayButtonSound(int number) {
  if (services::SoundManager* sound = services::SoundManager::Instance())
    sound->PlaySE(number, {0, 0, 0});
}

}  // namespace reversi::screens
