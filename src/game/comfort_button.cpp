#include "game/comfort_button.h"

#include "game/game_controller.h"
#include "game/holders.h"
#include "services/sound_manager.h"
#include "services/texts.h"

namespace reversi::game {

namespace {

const platform::Color DIMMED = platform::Color::Rgb(0x2c3a36, 0.8f);

}  // namespace

void ComfortButton::Update() {
  const bool on = !enabled || enabled();
  if (platform::Text* t = caption.get())
    t->text = services::Texts(textKey).In(Option().IsLanguageJapanese());
  if (platform::Image* image = plate.get()) image->color = on ? lit : DIMMED;
  if (auto* button = object().GetComponent<platform::Button>()) button->interactable = on;
}

platform::GameObject* BuildComfortButton(platform::Engine& e, platform::GameObject* parent,
                                         const ComfortButtonSpec& spec,
                                         std::function<bool()> enabled,
                                         std::function<void()> onClick) {
  const platform::Color colour = platform::Color::Rgb(0x2c5a48);
  platform::GameObject* b =
      platform::CreateButton(e, spec.name, parent, spec.at, spec.size, "", colour);
  b->GetComponent<platform::Image>()->order = spec.order;
  b->GetComponent<platform::TouchArea>()->order = spec.order;
  b->GetComponent<platform::Button>()->onClick.AddListener(std::move(onClick));
  auto* comfort = b->AddComponent<ComfortButton>();
  comfort->textKey = spec.textKey;
  comfort->enabled = std::move(enabled);
  comfort->lit = colour;
  comfort->plate = b->GetComponent<platform::Image>();
  if (platform::GameObject* text = b->FindChild("Caption")) {
    comfort->caption = text->GetComponent<platform::Text>();
    comfort->caption->style.size = 20;
    comfort->caption->style.bold = true;
    comfort->caption->order = spec.order + 1;
  }
  comfort->Update();
  return b;
}

platform::GameObject* BuildTakeBackButton(platform::Engine& e, platform::GameObject* parent,
                                          platform::Vec2 at, platform::Vec2 size, int order) {
  return BuildComfortButton(
      e, parent, {"TakeBackButton", "game.takeback", at, size, order},
      [] {
        const GameController* game = GameController::Instance();
        return game && game->CanTakeBack();
      },
      [] {
        GameController* game = GameController::Instance();
        if (!game || !game->TakeBack()) return;
        if (services::SoundManager* sound = services::SoundManager::Instance()) {
          sound->PlaySE(services::SoundManager::CANCEL, {0, 0, 0});
        }
      });
}

}  // namespace reversi::game
