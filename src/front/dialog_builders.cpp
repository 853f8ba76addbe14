/*
 * Builds a number display from an empty, bold text object drawn at the theme's caption order; the
 * returned TextNumber sits on the same object as the text whose digits it is to show.
 */
#include "front/dialog_builders.h"

#include "front/front_layout.h"
#include "layout/kit.h"
#include "platform/ui.h"

namespace reversi::front {

screens::TextNumber* Number(platform::Engine& e, const std::string& name,
                            platform::GameObject* parent, platform::Vec2 at, float size,
                            platform::Color colour) {
  platform::GameObject* o = platform::CreateText(e, name, parent, at, "", size, colour);
  auto* text = o->GetComponent<platform::Text>();
  text->style.bold = true;
  text->order = layout::ThemeOrder("order.caption");
  return o->AddComponent<screens::TextNumber>();
}

}  // namespace reversi::front
