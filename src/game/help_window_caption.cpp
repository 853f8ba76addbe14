#include "game/help_window_caption.h"

#include "game/holders.h"
#include "game/tactics_help_manager.h"

namespace reversi::game {

namespace {

void Show(const platform::Handle<platform::AnimationRoot>& root, bool on) {
  if (platform::AnimationRoot* r = root.get()) r->Hide(!on);
}

}  // namespace

void HelpWindowCaption::Update() {
  const bool japanese = Option().IsLanguageJapanese();
  const TacticsHelpManager* help = TacticsHelpManager::Instance();
  const bool empty = !help || !help->isTextOn();
  Show(titleJp, japanese);
  Show(titleEn, !japanese);
  Show(emptyJp, empty && japanese);
  Show(emptyEn, empty && !japanese);
}

}  // namespace reversi::game
