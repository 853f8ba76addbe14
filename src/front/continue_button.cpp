/*
 * Carries a stored match from the title to the game screen. AddContinueButton loads it before
 * building anything and hands it to a component on the layout's root; from then on Update ties the
 * button to the title's state and the caption to the language. A press goes through the layout's
 * handler to OnContinue, which uses the match up and starts the fade.
 */
#include "front/continue_button.h"

#include "data/match_file.h"
#include "front/ss6_button_title.h"
#include "front/title_manager.h"
#include "game/match_opening.h"
#include "holders/option_holder.h"
#include "holders/save_holder.h"
#include "layout/layout.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "screens/transitions.h"
#include "services/sound_manager.h"
#include "services/texts.h"

namespace reversi::front {

void ContinueButton::Update() {
  const TitleManager* title = TitleManager::Instance();
  // Shown with the other buttons, once they have grown in.
  if (platform::GameObject* b = button.get())
    b->SetActive(title && title->state == TitleManager::State::ACTIVE);
  if (platform::Text* text = caption.get()) {
    text->text = services::Texts("title.continue")
                     .In(holders::OptionHolder::Instance()->IsLanguageJapanese());
  }
}

void ContinueButton::OnContinue() {
  // The first press empties kept, so a further press during the fade ends here.
  if (!kept) return;
  platform::Log::Info("ContinueButton: the kept match, " + std::to_string(kept->moves.size() / 2) +
                      " moves");
  if (services::SoundManager* sound = services::SoundManager::Instance()) {
    sound->PlaySE(services::SoundManager::ACCEPT, {0, 0, 0});
  }
  // The title's buttons and this one stop responding before the fade starts, so that no other
  // choice is made while the scene is changing.
  if (TitleManager* title = TitleManager::Instance()) {
    for (SS6ControllerTitle* b : title->button) {
      if (auto* other = b->object().GetComponent<SS6ButtonTitle>()) other->SetInteractable(false);
    }
  }
  if (auto* b = button ? button->GetComponent<platform::Button>() : nullptr)
    b->interactable = false;
  // The match is moved out and prepared before the transition to the game scene is started.
  game::PrepareMatch(*std::exchange(kept, std::nullopt));
  StartSequence(screens::FadeAndReplace(SS6ButtonTitle::GAME));
}

void AddContinueButton(platform::Engine& e, platform::GameObject* menu) {
  std::optional<MatchSetup> kept =
      data::MatchFile(holders::SaveHolder::Require().StoragePath()).Load();
  if (!kept) return;
  layout::BuildOptions options;
  options.parent = menu;
  // The handler receives the button, while the component sits on its parent; Update can thus hide
  // the button without touching its own object.
  options.handlers["OnContinue"] = [](platform::GameObject& b) {
    if (auto* c = b.parent() ? b.parent()->GetComponent<ContinueButton>() : nullptr)
      c->OnContinue();
  };
  layout::Built built = layout::Build(e, "continue_button.json", options);
  platform::GameObject* holder = built.Root();
  platform::GameObject* b = built.Find("ContinueButton");
  if (!holder || !b) return;
  auto* component = holder->AddComponent<ContinueButton>();
  component->kept = std::move(kept);
  component->button = b;
  if (platform::GameObject* text = b->FindChild("Caption"))
    component->caption = text->GetComponent<platform::Text>();
}

}  // namespace reversi::front
