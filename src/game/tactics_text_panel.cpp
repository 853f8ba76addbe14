/*
 * Keeps a copy of a history entry, turns it into a name and a description, and draws them from the
 * top left downwards. Update sets the text again from that copy when the language option changes.
 * Wrap splits the description at spaces and between wide characters, measuring with the style used
 * for drawing.
 */
#include "game/tactics_text_panel.h"

#include <string>
#include <vector>

#include "game/holders.h"

namespace reversi::game {

namespace {

// Byte length of the UTF-8 character starting at s[i].
size_t CharLength(const std::string& s, size_t i) {
  // Where char is signed, bytes from 0x80 up would be negative and pass for one-byte characters. A
  // lead byte of 0xE3 gives 3.
  const unsigned char c = static_cast<unsigned char>(s[i]);
  return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
}

// Japanese punctuation that is never put at the start of a line.
bool NeverStartsALine(const std::string& ch) {
  static const char* const MARKS[] = {"、", "。", "，", "．", "」", "』", "）", "！", "？",
                                      "ー", "ッ", "ャ", "ュ", "ョ", "っ", "ゃ", "ゅ", "ょ"};
  for (const char* mark : MARKS) {
    if (ch == mark) return true;
  }
  return false;
}

std::vector<std::string> Wrap(platform::DrawContext& dc, const std::string& text,
                              const platform::TextStyle& style, float width) {
  std::vector<std::string> lines;
  std::string line;
  std::string word;
  auto fits = [&](const std::string& s) { return dc.MeasureText(s, style).x <= width; };
  auto flushWord = [&] {
    if (word.empty()) return;
    const std::string joined = line.empty() ? word : line + word;
    // A word is never split: one wider than the limit still takes a line and runs past the edge.
    if (fits(joined) || line.empty()) {
      line = joined;
    } else {
      lines.push_back(line);
      line = word;
      // A word carries the space before it, which is dropped when the word opens a new line.
      if (line.front() == ' ') line.erase(0, 1);
    }
    word.clear();
  };
  bool wide = false;  // the pending word is one wide character
  for (size_t i = 0; i < text.size();) {
    const size_t n = CharLength(text, i);
    const std::string ch = text.substr(i, n);
    i += n;
    // In "取る。" the words are "取" and "る。", so the full stop moves to the next line together with
    // its character.
    if (n > 1 && wide && NeverStartsALine(ch)) {
      word += ch;        // stays with the character before it
    } else if (n > 1) {  // a wide character is a word of its own
      flushWord();
      word = ch;
      // A space starts the next word, so "a b" becomes "a" and " b". A narrow character after a
      // wide one also starts a new word.
      wide = true;
    } else if (ch == " " || wide) {
      flushWord();
      word = ch;
      wide = false;
    } else {
      word += ch;
    }
  }
  // The last word is still pending when the text ends. An empty text gives no lines.
  flushWord();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

void TacticsTextPanel::SetTacticsText(const tactics::TacticsList::TacticsInfo& info) {
  info_ = info;
  japanese_ = Option().IsLanguageJapanese();
  text_.SetTacticsText(info, japanese_);
}

void TacticsTextPanel::Update() {
  if (Option().IsLanguageJapanese() != japanese_) SetTacticsText(info_);
}

void TacticsTextPanel::Draw(platform::DrawContext& dc) {
  const platform::Mat4 m = object().LocalToWorld();
  platform::TextStyle nameStyle;
  nameStyle.size = static_cast<float>(text_.tactics.fontSize) * LAYER_SCALE;
  nameStyle.bold = true;
  nameStyle.align = platform::TextStyle::Align::Left;
  platform::TextStyle bodyStyle;
  bodyStyle.size = static_cast<float>(text_.description.fontSize) * LAYER_SCALE;
  bodyStyle.align = platform::TextStyle::Align::Left;
  const float left = -size.x / 2;
  // Here y runs upward from the panel's centre: with a height of 100 and a name size of 20, the
  // name is at 50 - 14 = 36. A body size of 10 then puts the first line at 36 - 24 = 12 and the
  // second at -1.5.
  float y = size.y / 2 - nameStyle.size * 0.7f;
  dc.Text2D(m, {left, y}, text_.tactics.text, nameStyle, nameColor, order);
  y -= nameStyle.size * 0.9f + bodyStyle.size * 0.6f;
  for (const std::string& line : Wrap(dc, text_.description.text, bodyStyle, size.x)) {
    dc.Text2D(m, {left, y}, line, bodyStyle, textColor, order);
    y -= bodyStyle.size * 1.35f;
  }
}

}  // namespace reversi::game
