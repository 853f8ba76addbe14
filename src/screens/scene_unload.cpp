/*
 * Both ways of closing a dialog switch off a filter first and destroy the root last, as this
 * component belongs to that root.
 */
#include "screens/scene_unload.h"

#include "screens/covered_screen.h"

namespace reversi::screens {

using Kind = CoveredScreen::Kind;

void SceneUnload::Unload() {
  UncoverIfPresent(Kind::TITLE);
  UncoverIfPresent(Kind::GAME);
  object().root()->Destroy();
}

void SceneUnload::UnloadDialog() {
  if (!UncoverIfPresent(Kind::OPTION_DIALOG)) UncoverIfPresent(Kind::GAME);
  object().root()->Destroy();
}

}  // namespace reversi::screens
