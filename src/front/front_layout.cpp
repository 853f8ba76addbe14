/*
 * Draws captions as still pictures: the text and its style become one JSON part, which the layout
 * builder turns into an animation root. Captions does this once per language at the same position,
 * and sorts the two objects into the lists by which a manager later shows one and hides the other.
 */
#include "front/front_layout.h"

#include <nlohmann/json.hpp>

#include "layout/still_picture.h"
#include "platform/ui.h"
#include "services/texts.h"

namespace reversi::front {

using platform::Engine;
using platform::GameObject;
using platform::Vec2;

namespace {

std::string Hex(unsigned rgb) {
  // Eight bytes hold the hash sign, six digits and the terminator: 0x00ff80 gives "#00ff80". A
  // value above 0xffffff would lose its last digit.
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

platform::AnimationRoot* Caption(Engine& e, const std::string& name, GameObject* parent, Vec2 at,
                                 const std::string& text, const CaptionStyle& style) {
  const nlohmann::json part = {{"name", "text"},
                               {"type", "text"},
                               {"text", text},
                               {"fontSize", style.size},
                               {"bold", style.bold},
                               {"color", Hex(style.colour)},
                               {"align", AlignName(style.align)}};
  // array() is spelled out because plain braces around a single json value may copy that value
  // instead of wrapping it in a list.
  return layout::StillPicture(e, name, parent, at, nlohmann::json::array({part}), style.order);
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

}  // namespace reversi::front
