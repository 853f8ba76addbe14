// The layout of the title screen: the glow behind the logo (never shown),
// the Japanese and the English logo, the five buttons with their captions
// in both languages, and the filter that covers the title under a dialog.
#include "front/continue_button.h"
#include "front/front_layout.h"
#include "front/front_scenes.h"
#include "front/ss6_button_title.h"
#include "front/ss6_controller_title.h"
#include "front/title_manager.h"
#include "front/widget_builders.h"
#include "platform/ui.h"
#include "services/texts.h"

namespace reversi::front {

using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

struct TitleButton {
  const char* name;
  const char* file;
  Vec2 at;
  Vec2 size;
  const char* text;
  float captionSize;
  bool large;
  TitleHandler handler;
};

constexpr TitleButton kButtons[] = {
    {"VsAIButton",
     "button_vsai.json",
     {0, -40},
     {380, 92},
     "title.vsai",
     34,
     true,
     &SS6ButtonTitle::OnVsAI},
    {"Vs2PButton",
     "button_vs2p.json",
     {0, -156},
     {380, 92},
     "title.vs2p",
     34,
     true,
     &SS6ButtonTitle::OnVs2P},
    {"OptionButton",
     "button_menu.json",
     {-165, -290},
     {150, 76},
     "title.option",
     22,
     false,
     &SS6ButtonTitle::OnOption},
    {"RecordButton",
     "button_menu.json",
     {0, -290},
     {150, 76},
     "title.record",
     22,
     false,
     &SS6ButtonTitle::OnRecord},
    {"RankingButton",
     "button_menu.json",
     {165, -290},
     {150, 76},
     "title.ranking",
     22,
     false,
     &SS6ButtonTitle::OnRanking},
};

screens::SS6ButtonText* ButtonCaption(Engine& e, GameObject* captions, const std::string& name,
                                      const std::string& text, float size) {
  GameObject* o = e.CreateObject(name, captions);
  Caption(
      e, "Text", o, {0, 2}, text,
      {size, colour::TEXT, true, platform::TextStyle::Align::Center, screens::layer::CONTENT + 12});
  return o->AddComponent<screens::SS6ButtonText>();
}

SS6ControllerTitle* Button(Engine& e, GameObject* menu, const TitleButton& spec,
                           TitleManager& manager) {
  Widget w = WidgetObject(e, spec.name, menu, spec.at, spec.file, screens::layer::CONTENT + 10);
  auto* button = w.object->AddComponent<SS6ButtonTitle>();
  button->isLargeButton = spec.large;
  BindTitleButton(*button, spec.handler, spec.size);
  button->receiver->interactable = false;  // from the end of its growth
  GameObject* captions = e.CreateObject("Captions", w.picture->gameObject());
  const services::Wording& t = services::Texts(spec.text);
  manager.buttonTextJp.push_back(ButtonCaption(e, captions, "CaptionJp", t.jp, spec.captionSize));
  manager.buttonTextEn.push_back(ButtonCaption(e, captions, "CaptionEn", t.en, spec.captionSize));
  return w.object->AddComponent<SS6ControllerTitle>();
}

SS6ControllerTitle* Part(Engine& e, const std::string& name, const std::string& file, Vec2 at,
                         int order) {
  Widget w = WidgetObject(e, name, nullptr, at, file, order);
  return w.object->AddComponent<SS6ControllerTitle>();
}

}  // namespace

void BuildTitle(Engine& e) {
  EnsurePersistentServices(e);
  screens::BuildScreenBase(e);
  GameObject* filterObject = platform::CreateImage(e, "TitleFilter", nullptr, {0, 0}, {2000, 3000},
                                                   platform::Color::Rgb(0x000000, 0.6f));
  filterObject->GetComponent<platform::Image>()->order = screens::layer::FILTER;
  filterObject->GetComponent<platform::Image>()->enabled = false;
  auto* area = filterObject->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas,
                                                               Vec2{2000, 3000});
  area->order = screens::layer::FILTER;
  area->enabled = false;
  auto* filter = filterObject->AddComponent<screens::Filter>();

  GameObject* root = e.CreateObject("Title");
  auto* manager = root->AddComponent<TitleManager>();
  manager->filter = filter;
  manager->back = Part(e, "Back", "title_back.json", {0, 230}, screens::layer::CONTENT);
  manager->logo_jp = Part(e, "LogoJp", "logo_jp.json", {0, 250}, screens::layer::CONTENT + 4);
  manager->logo_en = Part(e, "LogoEn", "logo_en.json", {0, 250}, screens::layer::CONTENT + 4);
  GameObject* menu = e.CreateObject("Menu", root);
  for (const TitleButton& spec : kButtons)
    manager->button.push_back(Button(e, menu, spec, *manager));
  AddContinueButton(e, menu);
}

}  // namespace reversi::front
