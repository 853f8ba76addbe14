// Builders shared by the layouts of the front screens and their dialogs: the
// pictures of assets/front/, captions drawn by the animation player (so that
// they hide with their widgets), language pairs of captions, the screen's
// cameras and services, and the frame of a dialog over the title.
#pragma once

#include <string>
#include <vector>

#include "platform/anim2d.h"
#include "platform/engine.h"
#include "screens/screen_base.h"

namespace reversi::front {

// Colours of the front screens.
namespace colour {
inline constexpr unsigned BACKGROUND = 0x10261f;
inline constexpr unsigned PANEL = 0x143a2e;
inline constexpr unsigned PANEL_EDGE = 0x2a6a52;
inline constexpr unsigned TEXT = 0xffffff;
inline constexpr unsigned SOFT_TEXT = 0xcfe8dc;
inline constexpr unsigned GOLD = 0xf2c14e;
}  // namespace colour

using Objects = std::vector<platform::Handle<platform::GameObject>>;

// A picture of assets/front/ on a new object, not playing.
platform::AnimationRoot* Picture(platform::Engine& e, const std::string& name,
                                 platform::GameObject* parent, const std::string& file,
                                 platform::Vec2 at, int order);

struct CaptionStyle {
  float size = 28;
  unsigned colour = colour::TEXT;
  bool bold = true;
  platform::TextStyle::Align align = platform::TextStyle::Align::Center;
  int order = screens::layer::CAPTION;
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

// The frame of a dialog over the title: a root object named `name`, an
// invisible touch blocker over the whole canvas, and the panel `Slide`
// (a rounded plate of `size`) that holds the dialog's content.
struct DialogFrame {
  platform::GameObject* root;
  platform::GameObject* slide;
};
DialogFrame BuildDialogFrame(platform::Engine& e, const std::string& name, platform::Vec2 size);

}  // namespace reversi::front
