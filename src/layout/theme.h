// The theme: the colours, text styles, sizes and spacing that the layouts
// share, named once in assets/layouts/theme.json and referred to by name.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace reversi::layout {

// A text's look: size, weight and colour (any of them may be left to the node).
struct TextLook {
  std::optional<float> size;
  std::optional<bool> bold;
  std::optional<std::string> colour;  // a theme colour name or "#rrggbb[aa]"
};

class Theme {
 public:
  // The theme of the running engine's assets folder (read once per folder).
  static const Theme& Current();
  // Parses a theme; an error message (and an empty theme) when it is malformed.
  static Theme Parse(const std::string& json, std::string* error);
  static Theme ParseJson(const nlohmann::json& j, std::string* error);

  std::optional<platform::Color> Colour(std::string_view name) const;
  std::optional<float> Number(std::string_view name) const;
  const TextLook* Style(std::string_view name) const;

 private:
  static Theme FromJson(const nlohmann::json& j);  // throws on a malformed value
  std::map<std::string, platform::Color, std::less<>> colours_;
  std::map<std::string, float, std::less<>> numbers_;
  std::map<std::string, TextLook, std::less<>> styles_;
};

// "#rrggbb" or "#rrggbbaa"; nothing for anything else.
std::optional<platform::Color> ParseHexColour(std::string_view text);
// A colour value of a layout: "#rrggbb[aa]" or ["#rrggbb", alpha].
std::optional<platform::Color> ColourValue(const nlohmann::json& v);

}  // namespace reversi::layout
