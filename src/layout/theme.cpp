/*
 * Turns theme JSON into three maps looked up by name. Text goes through Parse, which rejects what
 * is not JSON, then ParseJson, which turns the exceptions of FromJson into an error message and an
 * empty theme. Current runs that path on the theme file of the assets folder in use and keeps the
 * result for the rest of the program, so lookups after the first touch no file.
 */
#include "layout/theme.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/system.h"

namespace reversi::layout {

std::optional<platform::Color> ParseHexColour(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  uint32_t v = 0;
  for (char c : text.substr(1)) {
    // Upper-case digits are refused. At most eight digits pass the length check, so they fill the
    // 32 bits of v exactly and never overflow.
    const int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    v = v * 16 + static_cast<uint32_t>(digit);
  }
  if (text.size() == 7) return platform::Color::Rgb(v);
  // The last two digits are the alpha: "#ff000080" gives v = 0xff000080, so the colour is 0xff0000
  // and the alpha 128 / 255, about 0.5.
  return platform::Color::Rgb(v >> 8, static_cast<float>(v & 255) / 255.0f);
}

namespace {

// A missing section reads as an empty object, so the loops of FromJson need no checks. It must be
// a reference to a static: items() keeps only a reference to what it walks.
const nlohmann::json& Section(const nlohmann::json& j, const char* name) {
  static const nlohmann::json none = nlohmann::json::object();
  auto it = j.find(name);
  return it == j.end() ? none : *it;
}

}  // namespace

std::optional<platform::Color> ColourValue(const nlohmann::json& v) {
  if (v.is_string()) return ParseHexColour(v.get<std::string>());
  if (v.is_array() && v.size() == 2 && v[0].is_string() && v[1].is_number()) {
    auto c = ParseHexColour(v[0].get<std::string>());
    // Only the six-digit form may be paired with an alpha; ["#rrggbbaa", 0.5] would name two and
    // gives nothing.
    if (c && v[0].get<std::string>().size() == 7) return c->WithAlpha(v[1].get<float>());
  }
  return std::nullopt;
}

Theme Theme::ParseJson(const nlohmann::json& j, std::string* error) {
  Theme t;
  try {
    t = FromJson(j);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    // One bad value drops the whole theme, so callers never see a half-filled one.
    return Theme{};
  }
  return t;
}

Theme Theme::Parse(const std::string& text, std::string* error) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "not JSON";
    return Theme{};
  }
  return ParseJson(j, error);
}

Theme Theme::FromJson(const nlohmann::json& j) {
  Theme t;
  {
    for (const auto& [name, value] : Section(j, "colours").items()) {
      auto c = ColourValue(value);
      if (!c)
        throw std::runtime_error("colour " + name + " is not #rrggbb[aa] or [\"#rrggbb\", alpha]");
      t.colours_[name] = *c;
    }
    for (const auto& [name, value] : Section(j, "numbers").items())
      t.numbers_[name] = value.get<float>();
    for (const auto& [name, value] : Section(j, "styles").items()) {
      // A field left out stays an empty optional, which tells "not given" apart from a given 0 or
      // false.
      TextLook look;
      if (value.contains("fontSize")) look.size = value["fontSize"].get<float>();
      if (value.contains("bold")) look.bold = value["bold"].get<bool>();
      if (value.contains("colour")) look.colour = value["colour"].get<std::string>();
      t.styles_[name] = look;
    }
  }
  return t;
}

const Theme& Theme::Current() {
  static std::map<std::string, Theme, std::less<>> byAssets;
  platform::Engine* e = platform::Engine::Current();
  const std::string dir = e ? e->settings().assetsDir : platform::DefaultAssetsDir();
  auto found = byAssets.find(dir);
  // References handed out earlier stay valid as folders are added, because a std::map does not
  // move its entries.
  if (found != byAssets.end()) return found->second;
  const std::string path = dir + "/layouts/theme.json";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  Theme t = Parse(text.str(), &error);
  // A file that did not open gives empty text, which Parse reports as not JSON. The empty theme is
  // stored below all the same, so the fault is logged once per folder and not at every call.
  if (!in || !error.empty()) platform::Log::Error("theme: cannot read " + path + ": " + error);
  return byAssets.emplace(dir, std::move(t)).first->second;
}

std::optional<platform::Color> Theme::Colour(std::string_view name) const {
  if (auto it = colours_.find(name); it != colours_.end()) return it->second;
  return std::nullopt;
}

std::optional<float> Theme::Number(std::string_view name) const {
  if (auto it = numbers_.find(name); it != numbers_.end()) return it->second;
  return std::nullopt;
}

const TextLook* Theme::Style(std::string_view name) const {
  auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

}  // namespace reversi::layout
