// A key press: the key's SDL name ("F1", "F12", "Return", "Escape",
// "PageUp", "D") and the modifiers held. Scripts and tools write it as
// "ctrl+shift+D" (modifiers in any order and case, the key last).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct KeyEvent {
  std::string name;  // SDL's canonical name of the key
  bool ctrl = false;
  bool shift = false;
  bool alt = false;

  // "ctrl+shift+D", "F1", "pageup"; nullopt and *error when a part is unknown.
  static std::optional<KeyEvent> Parse(std::string_view text, std::string* error);
  // The canonical name of an SDL keycode ("" for none).
  static std::string NameOf(int sdlKeycode);
  // "ctrl+shift+D": the form Parse reads.
  std::string ToString() const;
  // The same key with exactly these modifiers (`combo` as Parse reads it).
  bool Is(std::string_view combo) const;
  bool operator==(const KeyEvent&) const = default;
};

}  // namespace platform
