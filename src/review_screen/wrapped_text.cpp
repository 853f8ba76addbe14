/*
 * Cuts UTF-8 text into breakable units and packs them greedily into lines no wider than the
 * measured limit, then draws the lines downwards from the object's origin. The lines persist
 * between frames and are rebuilt only when the text changes, so a new width, style or maxLines
 * shows only with the next text.
 */
#include "review_screen/wrapped_text.h"

namespace reversi::review_screen {

std::vector<std::string> BreakUnits(const std::string& text) {
  std::vector<std::string> units;
  std::string current;
  const auto flush = [&] {
    if (!current.empty()) units.push_back(current);
    current.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      // The space opens the next unit: "ab cd" gives "ab" and " cd", so a break can drop it.
      if (c == ' ') flush();
      current += text[i++];
      continue;
    }
    // One character of several bytes: a unit of its own.
    const std::size_t length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
    flush();
    units.push_back(text.substr(i, length));
    i += length;
  }
  flush();
  return units;
}

void WrappedText::Draw(platform::DrawContext& dc) {
  if (text != wrapped_) {
    wrapped_ = text;
    lines_.clear();
    std::string line;
    for (const std::string& unit : BreakUnits(text)) {
      const std::string longer = line + unit;
      // An empty line accepts even an overwide unit, which avoids pushing an empty line.
      if (!line.empty() && dc.MeasureText(longer, style).x > width) {
        lines_.push_back(line);
        line = unit[0] == ' ' ? unit.substr(1) : unit;
      } else {
        line = longer;
      }
    }
    if (!line.empty()) lines_.push_back(line);
    if (static_cast<int>(lines_.size()) > maxLines) {
      lines_.resize(static_cast<std::size_t>(maxLines));
      lines_.back() += "…";
    }
  }
  const platform::Mat4 m = object().LocalToWorld();
  for (std::size_t i = 0; i < lines_.size(); ++i)
    dc.Text2D(m, {0, -lineHeight * static_cast<float>(i)}, lines_[i], style, color, order);
}

}  // namespace reversi::review_screen
