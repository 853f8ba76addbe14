// Builders shared by the layouts of the front screens and their dialogs:
// captions drawn by the animation player (so that
// they hide with their widgets) and language pairs of captions.
#pragma once

#include <string>
#include <vector>

#include "platform/anim2d.h"
#include "platform/engine.h"

namespace reversi::front {

using Objects = std::vector<platform::Handle<platform::GameObject>>;

// A caption's look, as a layout object gives it.
struct CaptionStyle {
  float size;
  unsigned colour;  // 0xrrggbb
  bool bold;
  platform::TextStyle::Align align;
  int order;
};

// A one-frame animation showing `text`.
platform::AnimationRoot* Caption(platform::Engine& e, const std::string& name,
                                 platform::GameObject* parent, platform::Vec2 at,
                                 const std::string& text, const CaptionStyle& style);

// The Japanese and the English caption of a text key, added to the lists
// that the screen's manager shows by language; returns the pair's objects.
struct CaptionPair {
  platform::GameObject* jp;
  platform::GameObject* en;
};
CaptionPair Captions(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                     platform::Vec2 at, const std::string& key, const CaptionStyle& style,
                     Objects& jpObjects, Objects& enObjects);

}  // namespace reversi::front
