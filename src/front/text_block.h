// TextBlock: a text field of several lines, wrapped to a width. Paragraphs
// are separated by "\n"; English wraps between words, Japanese between any
// two characters, except that closing punctuation stays on its line.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"

namespace reversi::front {

class TextBlock : public platform::Component {
 public:
  std::string text;
  platform::TextStyle style;
  platform::Color color{1, 1, 1, 1};
  float width = 400;
  float lineSpacing = 1.45f;  // line advance in font sizes
  int order = 0;

  void Draw(platform::DrawContext& dc) override;

 private:
  // The wrapped lines of the text last drawn, measured once per text.
  std::string wrappedText_;
  float wrappedWidth_ = -1;
  std::vector<std::string> lines_;
};

// The lines of `text` as drawn in `width` (measured through the draw context).
std::vector<std::string> WrapLines(platform::DrawContext& dc, const std::string& text,
                                   const platform::TextStyle& style, float width);

}  // namespace reversi::front
