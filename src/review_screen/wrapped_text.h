#pragma once
// A text broken into lines of at most `width` canvas units (at spaces, and
// between any two characters of Japanese), the first line's centre at the
// object, at most `maxLines` lines (the last one cut short with "…").
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/render.h"

namespace reversi::review_screen {

class WrappedText : public platform::Component {
 public:
  std::string text;
  float width{};  // the layout's
  float lineHeight{};
  int maxLines = 3;
  platform::TextStyle style;
  platform::Color color{1, 1, 1, 1};
  int order{};

  void Draw(platform::DrawContext& dc) override;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::string wrapped_;  // the text `lines_` were made from
  std::vector<std::string> lines_;
};

// The pieces a line may break between: words with the space before them,
// and single characters outside ASCII.
std::vector<std::string> BreakUnits(const std::string& text);

}  // namespace reversi::review_screen
