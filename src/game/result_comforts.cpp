#include "game/result_comforts.h"

#include "game/game_controller.h"
#include "game/holders.h"
#include "layout/node.h"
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

void RegisterResultComforts() {
  layout::RegisterComponent("AssistedNotice", [](layout::LayoutNode&, const layout::Made& m) {
    m.object->AddComponent<AssistedNotice>()->Update();
  });
  layout::RegisterComponentOf<ShownWhenTakeBackActs>("ShownWhenTakeBackActs");
}

}  // namespace reversi::game
