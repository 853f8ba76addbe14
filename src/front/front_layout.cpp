#include "front/front_layout.h"

#include <nlohmann/json.hpp>

#include "game/dialog_focus.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "screens/scene_fade.h"
#include "services/angle.h"
#include "services/sound_manager.h"
#include "services/texts.h"

namespace reversi::front {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

// Larger than any screen's canvas, narrow ones included.
constexpr Vec2 kCover{2000, 3000};

std::string Hex(unsigned rgb) {
  char s[8];
  std::snprintf(s, sizeof s, "#%06x", rgb);
  return s;
}

const char* AlignName(platform::TextStyle::Align a) {
  switch (a) {
    case platform::TextStyle::Align::Left:
      return "left";
    case platform::TextStyle::Align::Right:
      return "right";
    case platform::TextStyle::Align::Center:
      break;
  }
  return "center";
}

}  // namespace

platform::AnimationRoot* Picture(Engine& e, const std::string& name, GameObject* parent,
                                 const std::string& file, Vec2 at, int order) {
  GameObject* o = platform::CreateAnimation(e, name, parent, "front/" + file, at);
  auto* root = o->GetComponent<platform::AnimationRoot>();
  root->order = order;
  return root;
}

platform::AnimationRoot* Caption(Engine& e, const std::string& name, GameObject* parent, Vec2 at,
                                 const std::string& text, const CaptionStyle& style) {
  const nlohmann::json part = {{"name", "text"},
                               {"type", "text"},
                               {"text", text},
                               {"fontSize", style.size},
                               {"bold", style.bold},
                               {"color", Hex(style.colour)},
                               {"align", AlignName(style.align)}};
  const nlohmann::json data = {
      {"fps", 60}, {"parts", {part}}, {"animations", {{{"name", "show"}, {"frames", 1}}}}};
  std::string error;
  auto parsed = platform::AnimationData::Parse(data.dump(), &error);
  if (!parsed) platform::Log::Error("caption " + name + ": " + error);
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {at.x, at.y, 0};
  auto* root = o->AddComponent<platform::AnimationRoot>(parsed);
  root->order = style.order;
  root->Play(0);
  return root;
}

CaptionPair Captions(Engine& e, const std::string& name, GameObject* parent, Vec2 at,
                     const std::string& key, const CaptionStyle& style, Objects& jpObjects,
                     Objects& enObjects) {
  const services::Wording& t = services::Texts(key);
  GameObject* jp = &Caption(e, name + "Jp", parent, at, t.jp, style)->object();
  GameObject* en = &Caption(e, name + "En", parent, at, t.en, style)->object();
  jpObjects.emplace_back(jp);
  enObjects.emplace_back(en);
  return {jp, en};
}

DialogFrame BuildDialogFrame(Engine& e, const std::string& name, Vec2 size) {
  GameObject* root = e.CreateObject(name);
  GameObject* blocker =
      platform::CreateTouchBlocker(e, "Blocker", root, kCover, screens::layer::DIALOG);
  blocker->localPosition = {0, 0, 0};
  GameObject* slide = e.CreateObject("Slide", root);
  platform::CreateImage(e, "Edge", slide, {0, 0}, {size.x + 6, size.y + 6},
                        Color::Rgb(colour::PANEL_EDGE), 30)
      ->GetComponent<platform::Image>()
      ->order = screens::layer::DIALOG;
  platform::CreateImage(e, "Plate", slide, {0, 0}, size, Color::Rgb(colour::PANEL), 28)
      ->GetComponent<platform::Image>()
      ->order = screens::layer::DIALOG;
  game::AddDialogFocus(root);  // Tab, arrows, Enter and Escape
  return {root, slide};
}

}  // namespace reversi::front
