/*
 * Draws the newest log lines and a table of scene loads over the lower half of the visible canvas.
 * Both are read afresh from DevTools for each drawing; the only state here is scroll_, the number
 * of lines back from the newest. Keys and wheel go through Scroll, which keeps that number in
 * range. Draw and ShownLines each work out the lines in view from it, so a change to one has to be
 * made in the other too.
 */
#include "dev/log_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dev/dev_layout.h"
#include "dev/dev_tools.h"
#include "layout/kit.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "screens/review_texts.h"

namespace reversi::dev {

using platform::Color;
using platform::Vec2;

namespace {

using layout::ThemeColour;
using layout::ThemeNumber;

float Margin() { return ThemeNumber("devTools.log.margin"); }
float LineHeight() { return ThemeNumber("devTools.log.line"); }

Color ColourOf(platform::LogLevel level) {
  switch (level) {
    case platform::LogLevel::Warning:
      return ThemeColour("devTools.log.warning");
    case platform::LogLevel::Error:
      return ThemeColour("devTools.log.error");
    case platform::LogLevel::Info:
      break;
  }
  return ThemeColour("devTools.log.info");
}

// At most `bytes` bytes, not cutting a UTF-8 sequence.
std::string Fit(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte left out. If it continues a character, the cut moves back to where
  // that character starts: for "aé" (3 bytes) and a limit of 2, end goes from 2 to 1 and leaves
  // "a". The ellipsis comes on top of the limit.
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "…";
}

}  // namespace

Vec2 LogWindow::PanelSize() const {
  const Vec2 half = VisibleCanvasHalfSize(engine());
  return {2 * half.x, half.y};
}

int LogWindow::VisibleLines() const {
  const float margin = Margin(), line = LineHeight();
  const float table = (TABLE_ROWS + 1) * line + margin;
  return std::max(1, static_cast<int>((PanelSize().y - table - 2 * margin) / line));
}

void LogWindow::Scroll(int lines) {
  const int kept =
      static_cast<int>(DevTools::Instance() ? DevTools::Instance()->log().Lines().size() : 0);
  // Positive lines go back to older ones. With 200 kept and 7 visible the limit is 193; the inner
  // max keeps the bounds in order, as std::clamp needs, when all lines fit.
  scroll_ = std::clamp(scroll_ + lines, 0, std::max(0, kept - VisibleLines()));
}

bool LogWindow::OnKey(const platform::KeyEvent& key) {
  if (key.Is("PageUp")) {
    // A page is one line less than the panel shows, so one line stays in view.
    Scroll(VisibleLines() - 1);
  } else if (key.Is("PageDown")) {
    Scroll(1 - VisibleLines());
  } else {
    return false;
  }
  return true;
}

std::vector<std::string> LogWindow::ShownLines() const {
  const DevTools* tools = DevTools::Instance();
  if (!tools) return {};
  const std::vector<LogLine> lines = tools->log().Lines();
  // With 200 lines, scroll_ 3 and 7 visible, end is 197 and indices 190 to 196 are shown. The
  // texts are whole, not cut to the width as in Draw.
  const int end = static_cast<int>(lines.size()) - scroll_;
  std::vector<std::string> shown;
  for (int i = std::max(0, end - VisibleLines()); i < end; ++i)
    shown.push_back(lines[static_cast<size_t>(i)].text);
  return shown;
}

void LogWindow::Update() {
  const Vec2 half = VisibleCanvasHalfSize(engine());
  // Set in each Update so that the panel follows the screen size. Centred at -half.y / 2 with
  // height half.y, it reaches from the bottom edge up to y 0, which the wheel test below relies
  // on.
  object().localPosition = {0, -half.y / 2, 0};
  if (auto* area = object().GetComponent<platform::TouchArea>()) area->size = PanelSize();
  platform::Input& input = engine().input();
  if (input.wheel() == 0) return;
  const Vec2 at = platform::ScreenToCanvas(input.position());
  if (at.y <= 0 && std::abs(at.x) <= half.x) Scroll(static_cast<int>(input.wheel() * 3));
}

void LogWindow::Draw(platform::DrawContext& dc) {
  const DevTools* tools = DevTools::Instance();
  if (!tools) return;
  const float margin = Margin(), lineHeight = LineHeight();
  const platform::Mat4 m = object().LocalToWorld();
  const Vec2 size = PanelSize();
  const int order = DevTools::Order();
  dc.FillRect2D(m, {}, size, ThemeColour("devTools.log.panel"), order);
  const float top = size.y / 2 - margin;
  DrawTable(dc, m, top, size.x);
  dc.FillRect2D(m, {0, top - (TABLE_ROWS + 1) * lineHeight - margin / 2},
                {size.x - 2 * margin, ThemeNumber("devTools.log.rule")},
                ThemeColour("devTools.log.rule"), order + 1);

  platform::TextStyle style;
  style.size = ThemeNumber("devTools.log.font");
  style.align = platform::TextStyle::Align::Left;
  // The bytes of a line that fit the panel, a character being about half as wide as high.
  const size_t fit = static_cast<size_t>((size.x - 2 * margin) / (style.size * 0.52f));
  // A copy, so lines logged by other threads during the loop cannot shift the indices.
  const std::vector<LogLine> lines = tools->log().Lines();
  float y = -size.y / 2 + margin + lineHeight / 2;
  const int visible = VisibleLines();
  for (int i = static_cast<int>(lines.size()) - 1 - scroll_, n = 0; i >= 0 && n < visible;
       --i, ++n) {
    const LogLine& line = lines[static_cast<size_t>(i)];
    dc.Text2D(m, {-size.x / 2 + margin, y}, Fit(line.text, fit), style, ColourOf(line.level),
              order + 2);
    y += lineHeight;
  }
  if (scroll_ > 0) {
    style.align = platform::TextStyle::Align::Right;
    dc.Text2D(m, {size.x / 2 - margin, -size.y / 2 + margin + lineHeight / 2},
              screens::Format(DevText("dev.log.scrolled"), scroll_), style,
              ThemeColour("devTools.log.heading"), order + 3);
  }
}

void LogWindow::DrawTable(platform::DrawContext& dc, const platform::Mat4& m, float top,
                          float width) const {
  const float margin = Margin(), lineHeight = LineHeight();
  platform::TextStyle style;
  style.size = ThemeNumber("devTools.log.font");
  style.bold = true;
  style.align = platform::TextStyle::Align::Left;
  const float left = -width / 2 + margin;
  const int order = DevTools::Order() + 2;
  dc.Text2D(m, {left, top - lineHeight / 2}, DevText("dev.log.loads"), style,
            ThemeColour("devTools.log.heading"), order);
  style.bold = false;
  // Draw has returned already if there are no tools, so Instance() is not null here.
  const auto& recent = DevTools::Instance()->sceneTimer().recent();
  const float column = (width - 2 * margin) / 2;
  const size_t scene = static_cast<size_t>(ThemeNumber("devTools.log.scene"));
  for (size_t i = 0; i < recent.size(); ++i) {
    // Integer division fills the first column before the second: load 7 goes to column 1, row 2.
    // The 1.5 below steps over the heading to the middle of the first row.
    const float x = left + static_cast<float>(i / TABLE_ROWS) * column;
    const float y = top - lineHeight * (1.5f + static_cast<float>(i % TABLE_ROWS));
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", recent[i].milliseconds);
    style.align = platform::TextStyle::Align::Left;
    dc.Text2D(m, {x, y}, Fit(recent[i].scene, scene), style, ThemeColour("devTools.log.info"),
              order);
    style.align = platform::TextStyle::Align::Right;
    dc.Text2D(m, {x + column - 2 * margin, y}, ms, style, ThemeColour("devTools.log.ms"), order);
  }
}

}  // namespace reversi::dev
