#include "game/result_comforts.h"

#include "game/comfort_button.h"
#include "game/game_controller.h"
#include "game/holders.h"
#include "platform/ui.h"
#include "services/texts.h"

namespace reversi::game {

namespace {

// Shown while the result is that of a match with help.
class AssistedNotice : public platform::Component {
 public:
  void Update() override {
    auto* text = object().GetComponent<platform::Text>();
    if (!text) return;
    text->enabled = Result().assisted;
    text->text = services::Texts("game.nopoints").In(Option().IsLanguageJapanese());
  }
};

// The dialog's take-back shows only where it would act.
class ShownWhenTakeBackActs : public platform::Component {
 public:
  void Update() override {
    const GameController* game = GameController::Instance();
    for (platform::GameObject* child : object().children())
      child->SetActive(game && game->CanTakeBack());
  }
};

}  // namespace

void AddResultComforts(platform::Engine& e, platform::GameObject* root) {
  platform::GameObject* notice = platform::CreateText(e, "AssistedNotice", root, {0, -137}, "", 16,
                                                      platform::Color::Rgb(0xffb0a0));
  notice->GetComponent<platform::Text>()->order = 212;
  notice->AddComponent<AssistedNotice>()->Update();
  platform::GameObject* holder = e.CreateObject("TakeBack", root);
  holder->AddComponent<ShownWhenTakeBackActs>();
  BuildTakeBackButton(e, holder, {0, 270}, {120, 44}, 210);  // between REVIEW and BOARD
}

}  // namespace reversi::game
