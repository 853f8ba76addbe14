// The title screen, built from its layout: the filter that covers the title
// under a dialog, the glow behind the logo (never shown), the Japanese and
// the English logo and the five buttons with their captions in both
// languages; here the manager is wired to them and the continue button added.
#include "front/continue_button.h"
#include "front/front_scenes.h"
#include "front/layout_kinds.h"
#include "front/ss6_controller_title.h"
#include "front/title_manager.h"
#include "screens/screen_base.h"

namespace reversi::front {

void BuildTitle(platform::Engine& e) {
  EnsurePersistentServices(e);
  screens::BuildScreenBase(e);
  layout::Built b = layout::Build(e, "title.json", FrontLayoutOptions());
  auto* manager = b.Get<TitleManager>("Title");
  platform::GameObject* menu = b.Find("Menu");
  if (!manager || !menu) return;
  manager->filter = b.Get<screens::Filter>("TitleFilter");
  manager->back = b.Get<SS6ControllerTitle>("Back");
  manager->logo_jp = b.Get<SS6ControllerTitle>("LogoJp");
  manager->logo_en = b.Get<SS6ControllerTitle>("LogoEn");
  for (platform::GameObject* button : menu->children()) {
    manager->button.push_back(button->GetComponent<SS6ControllerTitle>());
    for (const char* lang : {"CaptionJp", "CaptionEn"}) {
      platform::GameObject* caption = button->FindDescendant(lang);
      auto& list = lang[7] == 'J' ? manager->buttonTextJp : manager->buttonTextEn;
      list.push_back(caption ? caption->GetComponent<screens::SS6ButtonText>() : nullptr);
    }
  }
  AddContinueButton(e, menu);
}

}  // namespace reversi::front
