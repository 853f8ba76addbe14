// The layout of the terms screen: the heading, the terms in a panel and the
// accept button, with the texts of both languages from the screen texts.
#include "front/front_layout.h"
#include "front/front_scenes.h"
#include "front/ss6_button_terms.h"
#include "front/terms_manager.h"
#include "front/widget_builders.h"
#include "platform/ui.h"
#include "screens/resting_picture.h"
#include "screens/widget_binding.h"
#include "services/texts.h"

namespace reversi::front {

using platform::Color;

void BuildTerms(platform::Engine& e) {
  EnsurePersistentServices(e);
  screens::BuildScreenBase(e);
  platform::GameObject* root = e.CreateObject("Terms");
  auto* manager = root->AddComponent<TermsManager>();

  platform::GameObject* title =
      platform::CreateText(e, "TitleText", root, {0, 410}, "", 40, Color::Rgb(colour::TEXT));
  manager->titleText = title->GetComponent<platform::Text>();
  manager->titleText->style.bold = true;
  manager->titleText->order = screens::layer::CONTENT + 2;
  platform::CreateImage(e, "Rule", root, {0, 372}, {120, 4}, Color::Rgb(colour::GOLD), 2)
      ->GetComponent<platform::Image>()
      ->order = screens::layer::CONTENT + 2;

  platform::CreateImage(e, "Panel", root, {0, 0}, {496, 690}, Color::Rgb(colour::PANEL), 24)
      ->GetComponent<platform::Image>()
      ->order = screens::layer::CONTENT;
  platform::GameObject* body = e.CreateObject("TermsText", root);
  body->localPosition = {0, 318, 0};
  manager->termsText = body->AddComponent<TextBlock>();
  manager->termsText->width = 446;
  manager->termsText->style.size = 19;
  manager->termsText->style.align = platform::TextStyle::Align::Left;
  manager->termsText->lineSpacing = 1.44f;
  manager->termsText->color = Color::Rgb(0xe8f3ee);
  manager->termsText->order = screens::layer::CONTENT + 2;

  Widget accept = WidgetObject(e, "AcceptButton", root, {0, -400}, "button_terms.json",
                               screens::layer::CONTENT + 4);
  screens::ShowLastFrame(*accept.picture, screens::SS6Button::RELEASE_LONG);
  auto* button = accept.object->AddComponent<SS6ButtonTerms>();
  button->isLongButton = true;
  platform::Handle<SS6ButtonTerms> handle(button);
  screens::BindButton(*button,
                      [handle] {
                        if (SS6ButtonTerms* b = handle.get()) b->OnDecide();
                      },
                      {340, 88});
  platform::GameObject* caption = platform::CreateText(e, "ButtonText", accept.object, {0, 0}, "",
                                                       28, Color::Rgb(colour::TEXT));
  manager->buttonText = caption->GetComponent<platform::Text>();
  manager->buttonText->style.bold = true;
  manager->buttonText->order = screens::layer::CONTENT + 6;

  const services::Wording& titleTexts = services::Texts("terms.title");
  const services::Wording& termsTexts = services::Texts("terms.body");
  const services::Wording& buttonTexts = services::Texts("terms.button");
  manager->japaneseTitleText = titleTexts.jp;
  manager->englishTitleText = titleTexts.en;
  manager->japaneseTermsText = termsTexts.jp;
  manager->englishTermsText = termsTexts.en;
  manager->japaneseButtonText = buttonTexts.jp;
  manager->englishButtonText = buttonTexts.en;
}

}  // namespace reversi::front
