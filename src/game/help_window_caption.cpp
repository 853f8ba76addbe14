/*
 * Picks anew each frame which of four pictures to show, so a language change takes effect at the
 * next update; a missing help manager counts as an empty window, and unset handles are skipped.
 */
#include "game/help_window_caption.h"

#include "game/holders.h"
#include "game/tactics_help_manager.h"

namespace reversi::game {

namespace {

void ShowCaption(const platform::Handle<platform::AnimationRoot>& root, bool on) {
  if (platform::AnimationRoot* r = root.get()) r->Hide(!on);
}

}  // namespace

void HelpWindowCaption::Update() {
  const bool japanese = Option().IsLanguageJapanese();
  const TacticsHelpManager* help = TacticsHelpManager::Instance();
  const bool empty = !help || !help->isTextOn();
  ShowCaption(titleJp, japanese);
  ShowCaption(titleEn, !japanese);
  ShowCaption(emptyJp, empty && japanese);
  ShowCaption(emptyEn, empty && !japanese);
}

}  // namespace reversi::game
