/*
 * Hands both language object lists to ShowLanguage on every update.
 */
#include "game/stop_manager.h"

#include "game/option_manager.h"

namespace reversi::game {

void StopManager::Update() { ShowLanguage(jpObjects, enObjects); }

}  // namespace reversi::game
