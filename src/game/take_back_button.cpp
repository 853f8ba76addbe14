/*
 * Makes a button whose click asks the GameController for a take-back and which shows, frame by
 * frame, whether one is possible. BuildTakeBackButton sets the handles and the lit colour that
 * Update reads; the click itself needs neither of them.
 */
#include "game/take_back_button.h"

#include "game/game_controller.h"
#include "game/holders.h"
#include "services/sound_manager.h"

namespace reversi::game {

namespace {

const platform::Color DIMMED = platform::Color::Rgb(0x2c3a36, 0.8f);

}  // namespace

void TakeBackButton::Awake() {
  auto* button = object().GetComponent<platform::Button>();
  if (!button) return;
  // The controller is looked up at click time, so the listener holds no pointer to one. The cancel
  // sound plays only after TakeBack has reported success.
  button->onClick.AddListener([] {
    GameController* game = GameController::Instance();
    if (!game || !game->TakeBack()) return;
    if (services::SoundManager* sound = services::SoundManager::Instance()) {
      sound->PlaySE(services::SoundManager::CANCEL, {0, 0, 0});
    }
  });
}

void TakeBackButton::Update() {
  const GameController* game = GameController::Instance();
  // With no controller the button counts as off: dimmed and not clickable.
  const bool on = game && game->CanTakeBack();
  if (platform::Text* text = caption.get())
    text->text = comfort::TAKE_BACK.In(Option().IsLanguageJapanese());
  if (platform::Image* image = plate.get()) image->color = on ? lit : DIMMED;
  if (auto* button = object().GetComponent<platform::Button>()) button->interactable = on;
}

platform::GameObject* BuildTakeBackButton(platform::Engine& e, platform::GameObject* parent,
                                          platform::Vec2 at, platform::Vec2 size, int order) {
  const platform::Color colour = platform::Color::Rgb(0x2c5a48);
  platform::GameObject* b =
      platform::CreateButton(e, "TakeBackButton", parent, at, size, "", colour);
  b->GetComponent<platform::Image>()->order = order;
  b->GetComponent<platform::TouchArea>()->order = order;
  auto* take = b->AddComponent<TakeBackButton>();
  take->lit = colour;
  take->plate = b->GetComponent<platform::Image>();
  if (platform::GameObject* text = b->FindChild("Caption")) {
    take->caption = text->GetComponent<platform::Text>();
    take->caption->style.size = 20;
    take->caption->style.bold = true;
    // One step above the plate, so that the caption is drawn over it.
    take->caption->order = order + 1;
  }
  return b;
}

}  // namespace reversi::game
