// Key names through SDL's own table, so that scripts, tools and the window
// agree on every key's spelling.
#include "platform/keys.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return out;
}

// SDL spells some keys with a space ("Page Up" is "PageUp", but "Left Ctrl"
// is not); scripts split on spaces, so a key may also be written without it.
SDL_Keycode KeyFromName(const std::string& name) {
  SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
  if (k != SDLK_UNKNOWN) return k;
  for (int code = SDL_SCANCODE_A; code < SDL_NUM_SCANCODES; ++code) {
    std::string n = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
    std::erase(n, ' ');
    if (!n.empty() && Lower(n) == Lower(name))
      return SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(code));
  }
  return SDLK_UNKNOWN;
}

}  // namespace

std::optional<KeyEvent> KeyEvent::Parse(std::string_view text, std::string* error) {
  KeyEvent k;
  std::string_view rest = text;
  for (size_t plus; (plus = rest.find('+')) != std::string_view::npos && plus + 1 < rest.size();) {
    const std::string mod = Lower(rest.substr(0, plus));
    if (mod == "ctrl" || mod == "control") {
      k.ctrl = true;
    } else if (mod == "shift") {
      k.shift = true;
    } else if (mod == "alt") {
      k.alt = true;
    } else {
      if (error) *error = "unknown modifier \"" + mod + "\" (ctrl, shift or alt)";
      return std::nullopt;
    }
    rest.remove_prefix(plus + 1);
  }
  const SDL_Keycode code = rest.empty() ? SDLK_UNKNOWN : KeyFromName(std::string(rest));
  if (code == SDLK_UNKNOWN) {
    if (error)
      *error =
          "unknown key \"" + std::string(rest) + "\" (SDL key names such as F1, Return, PageUp, D)";
    return std::nullopt;
  }
  k.name = NameOf(code);
  return k;
}

std::string KeyEvent::NameOf(int sdlKeycode) {
  return SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
}

std::string KeyEvent::ToString() const {
  return std::string(ctrl ? "ctrl+" : "") + (shift ? "shift+" : "") + (alt ? "alt+" : "") + name;
}

bool KeyEvent::Is(std::string_view combo) const {
  const std::optional<KeyEvent> want = Parse(combo, nullptr);
  return want && *want == *this;
}

}  // namespace platform
