// The terms screen, built from its layout: the heading, the terms in a panel
// and the accept button; its manager shows the texts of the device's language.
#include "front/front_scenes.h"
#include "front/layout_kinds.h"
#include "front/terms_manager.h"
#include "screens/screen_base.h"

namespace reversi::front {

void BuildTerms(platform::Engine& e) {
  EnsurePersistentServices(e);
  screens::BuildScreenBase(e);
  layout::Built b = layout::Build(e, "terms.json", FrontLayoutOptions());
  auto* manager = b.Get<TermsManager>("Terms");
  if (!manager) return;
  manager->titleText = b.Get<platform::Text>("TitleText");
  manager->termsText = b.Get<TextBlock>("TermsText");
  manager->buttonText = b.Get<platform::Text>("ButtonText");
  const services::Wording& title = b.TextOf("TitleText");
  const services::Wording& terms = b.TextOf("TermsText");
  const services::Wording& button = b.TextOf("ButtonText");
  manager->japaneseTitleText = title.jp;
  manager->englishTitleText = title.en;
  manager->japaneseTermsText = terms.jp;
  manager->englishTermsText = terms.en;
  manager->japaneseButtonText = button.jp;
  manager->englishButtonText = button.en;
}

}  // namespace reversi::front
