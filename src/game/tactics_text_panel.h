#pragma once
// One text panel of the tactics help window: a tactic's name over its
// description, wrapped to the panel's width (Japanese by character, English
// by word), in the language of the options.
#include "platform/object.h"
#include "platform/render.h"
#include "tactics/tactics_text.h"

namespace reversi::game {

class TacticsTextPanel : public platform::Component {
 public:
  // The layer's units are half the font sizes' units.
  static constexpr float LAYER_SCALE = 0.5f;
  platform::Vec2 size{460, 150};
  platform::Color nameColor = platform::Color::Rgb(0xffe08a);
  platform::Color textColor = platform::Color::Rgb(0xf4f1e8);
  int order = 40;

  void SetTacticsText(const tactics::TacticsList::TacticsInfo& info);
  const tactics::TacticsText& text() const { return text_; }
  // Follows the language option at once.
  void Update() override;
  void Draw(platform::DrawContext& dc) override;

 private:
  tactics::TacticsText text_;
  tactics::TacticsList::TacticsInfo info_;
  bool japanese_ = true;
};

}  // namespace reversi::game
