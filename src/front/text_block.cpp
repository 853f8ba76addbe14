/*
 * Breaks UTF-8 text into lines and draws them downwards. Draw calls WrapLines only when the text
 * or width differs from the last wrap, since measuring each frame would be wasteful. WrapLines
 * takes one paragraph at a time, has Pieces cut it into units that stay whole, and fills each line
 * until the next unit no longer fits.
 */
#include "front/text_block.h"

#include <string_view>

namespace reversi::front {

namespace {

// The first byte gives the length: 0xE3 is below 0xF0, so 3 bytes. The index must be at the start
// of a character.
size_t CharLength(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
}

// Punctuation that must not begin a line.
bool ClosesLine(std::string_view ch) {
  for (std::string_view p :
       {"、", "。", "，", "．", "）", "」", "』", "・", "ー", "：", "！", "？", ")", ",", ".", ":"})
    if (ch == p) return true;
  return false;
}

// The pieces a line may break between: English words (with the space before
// them), single wide characters, and closing punctuation glued to what precedes it.
std::vector<std::string> Pieces(const std::string& paragraph) {
  std::vector<std::string> pieces;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) pieces.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < paragraph.size();) {
    const size_t n = CharLength(paragraph, i);
    const std::string ch = paragraph.substr(i, n);
    i += n;
    // After a wide character no word is open, so the mark joins the last piece: "はい。" gives "は"
    // and "い。".
    if (ClosesLine(ch) && word.empty() && !pieces.empty()) {
      pieces.back() += ch;
    } else if (n > 1) {
      flush();
      word = ch;
      flush();
    } else if (ch == " ") {
      // A space opens the next word: "to be" gives "to" and " be".
      flush();
      word = ch;
    } else {
      word += ch;
    }
  }
  flush();
  return pieces;
}

}  // namespace

std::vector<std::string> WrapLines(platform::DrawContext& dc, const std::string& text,
                                   const platform::TextStyle& style, float width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The end itself is included, so an empty text yields one empty line and "a\n" yields "a" and an
  // empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line;
    for (const std::string& piece : Pieces(text.substr(start, end - start))) {
      const std::string joined = line + piece;
      // An empty line takes any piece, even one wider than the width, which then stands alone
      // uncut.
      if (line.empty() || dc.MeasureText(joined, style).x <= width) {
        line = joined;
      } else {
        lines.push_back(line);
        // The space that parted two words is dropped when the second begins a line.
        line = piece.front() == ' ' ? piece.substr(1) : piece;
      }
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

void TextBlock::Draw(platform::DrawContext& dc) {
  const platform::Mat4 m = object().LocalToWorld();
  // The block is centred on its object: at width 400, left-aligned lines start at -200.
  const float left = style.align == platform::TextStyle::Align::Left ? -width / 2 : 0;
  if (text != wrappedText_ || width != wrappedWidth_) {
    lines_ = WrapLines(dc, text, style, width);
    wrappedText_ = text;
    wrappedWidth_ = width;
  }
  float y = 0;
  for (const std::string& line : lines_) {
    // An empty line draws nothing but still moves down, which keeps the gap between paragraphs.
    if (!line.empty()) dc.Text2D(m, {left, y}, line, style, color, order);
    y -= style.size * lineSpacing;
  }
}

}  // namespace reversi::front
