/*
 * Keeps a button's caption, plate colour and touchability in step with a condition that is asked
 * again at each update, and gives the take-back button its condition and action.
 */
#include "game/comfort_button.h"

#include "game/game_controller.h"
#include "game/holders.h"
#include "services/sound_manager.h"
#include "services/texts.h"

namespace reversi::game {

void ComfortButton::Bind(std::function<bool()> whenEnabled, std::function<void()> onClick) {
  enabled = std::move(whenEnabled);
  if (auto* button = object().GetComponent<platform::Button>())
    button->onClick.AddListener(std::move(onClick));
  Update();
}

void ComfortButton::Update() {
  // With no condition set the button counts as enabled.
  const bool on = !enabled || enabled();
  if (platform::Text* t = caption.get())
    t->text = services::Texts(textKey).In(Option().IsLanguageJapanese());
  if (platform::Image* image = plate.get()) image->color = on ? lit : dimmed;
  if (auto* button = object().GetComponent<platform::Button>()) button->interactable = on;
}

void BindTakeBack(ComfortButton& button) {
  button.Bind(
      [] {
        const GameController* game = GameController::Instance();
        return game && game->CanTakeBack();
      },
      [] {
        // The match is looked up at each tap rather than captured; a refused take-back ends here,
        // without the cancel sound.
        GameController* game = GameController::Instance();
        if (!game || !game->TakeBack()) return;
        if (services::SoundManager* sound = services::SoundManager::Instance()) {
          sound->PlaySE(services::SoundManager::CANCEL, {0, 0, 0});
        }
      });
}

}  // namespace reversi::game
