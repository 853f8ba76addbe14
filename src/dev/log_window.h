// The on-screen log window: a translucent panel over the lower half of the
// screen with the kept log lines, newest at the bottom, coloured by level,
// and the last scene loads as a small table at its top. The wheel (over the
// panel) and Page Up/Down scroll it; it takes only the touches over itself.
#pragma once

#include <string>
#include <vector>

#include "dev/log_buffer.h"
#include "platform/keys.h"
#include "platform/object.h"
#include "platform/render.h"

namespace reversi::dev {

class LogWindow : public platform::Component {
 public:
  static constexpr const char* OBJECT = "DevLogWindow";
  static constexpr int TABLE_ROWS = 5;  // ten loads in two columns

  // Lines scrolled back from the newest.
  int scroll() const { return scroll_; }
  void Scroll(int lines);
  // Page Up/Down; false for any other key.
  bool OnKey(const platform::KeyEvent& key);
  // Lines the panel shows at once.
  int VisibleLines() const;
  // The log lines the panel shows now, newest last.
  std::vector<std::string> ShownLines() const;

  void Update() override;
  void Draw(platform::DrawContext& dc) override;

 private:
  platform::Vec2 PanelSize() const;
  void DrawTable(platform::DrawContext& dc, const platform::Mat4& m, float top, float width) const;
  int scroll_ = 0;
};

}  // namespace reversi::dev
