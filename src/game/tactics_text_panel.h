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
  // Given by the help window's layout.
  platform::Vec2 size;
  platform::Color nameColor;
  platform::Color textColor;
  int order{};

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
