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
    const int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    v = v * 16 + static_cast<uint32_t>(digit);
  }
  if (text.size() == 7) return platform::Color::Rgb(v);
  return platform::Color::Rgb(v >> 8, static_cast<float>(v & 255) / 255.0f);
}

namespace {

const nlohmann::json& Section(const nlohmann::json& j, const char* name) {
  static const nlohmann::json none = nlohmann::json::object();
  auto it = j.find(name);
  return it == j.end() ? none : *it;
}

}  // namespace

Theme Theme::Parse(const std::string& text, std::string* error) {
  Theme t;
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    for (const auto& [name, value] : Section(j, "colours").items()) {
      auto c = ParseHexColour(value.get<std::string>());
      if (!c) throw std::runtime_error("colour " + name + " is not #rrggbb[aa]");
      t.colours_[name] = *c;
    }
    for (const auto& [name, value] : Section(j, "numbers").items())
      t.numbers_[name] = value.get<float>();
    for (const auto& [name, value] : Section(j, "styles").items()) {
      TextLook look;
      if (value.contains("fontSize")) look.size = value["fontSize"].get<float>();
      if (value.contains("bold")) look.bold = value["bold"].get<bool>();
      if (value.contains("colour")) look.colour = value["colour"].get<std::string>();
      t.styles_[name] = look;
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return Theme{};
  }
  return t;
}

const Theme& Theme::Current() {
  static std::map<std::string, Theme, std::less<>> byAssets;
  platform::Engine* e = platform::Engine::Current();
  const std::string dir = e ? e->settings().assetsDir : platform::DefaultAssetsDir();
  auto found = byAssets.find(dir);
  if (found != byAssets.end()) return found->second;
  const std::string path = dir + "/layouts/theme.json";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  Theme t = Parse(text.str(), &error);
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
