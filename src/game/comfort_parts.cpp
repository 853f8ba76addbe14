#include "game/comfort_parts.h"

#include "game/game_keys.h"
#include "game/take_back_button.h"

namespace reversi::game {

void AddComfortParts(platform::Engine& e, platform::GameObject* ui, float half,
                     platform::GameObject* controller) {
  // In the top bar, left of the pause icon.
  BuildTakeBackButton(e, ui, {70, half - 44}, {84, 52});
  controller->AddComponent<GameKeys>();
}

}  // namespace reversi::game
