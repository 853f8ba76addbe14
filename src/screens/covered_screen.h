// A screen or dialog whose filter covers it while a dialog is open over it:
// the title screen, the game screen and the option dialog. The widget kit and
// the scene transitions switch those filters off when a dialog closes
// without knowing the screens' own classes: each implements this interface
// beside its component base, and FindCovered finds it in the loaded scenes.
#pragma once

#include "platform/engine.h"

namespace reversi::screens {

class CoveredScreen {
 public:
  enum class Kind { TITLE, GAME, OPTION_DIALOG };
  virtual ~CoveredScreen() = default;
  virtual Kind CoveredKind() const = 0;
  // Title: its filter off; game screen: SetFilter(false); option dialog: FilterOn(false).
  virtual void UncoverFilter() = 0;
};

// The first screen of that kind among the loaded scenes, or null.
inline CoveredScreen* FindCovered(CoveredScreen::Kind kind) {
  platform::Engine* e = platform::Engine::Current();
  if (!e) return nullptr;
  for (CoveredScreen* s : e->FindObjectsOfType<CoveredScreen>())
    if (s->CoveredKind() == kind) return s;
  return nullptr;
}

// Switches the filter of a screen of that kind off, if one is present; true if one was.
inline bool UncoverIfPresent(CoveredScreen::Kind kind) {
  CoveredScreen* s = FindCovered(kind);
  if (s) s->UncoverFilter();
  return s != nullptr;
}

}  // namespace reversi::screens
