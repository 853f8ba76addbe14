/*
 * Resolves the fields of one layout object for the kind that builds it. A missing field quietly
 * gives the caller's fallback, while a malformed or unknown value also records an error in the
 * shared Built, so building goes on and gathers the file's faults. Names of numbers, colours and
 * styles are looked up in the file's own values first and in the current theme after that. The
 * node holds references to the JSON, the Built and the options, so it must not outlive the build.
 */
#include "layout/node.h"

#include <cmath>
#include <filesystem>

#include "platform/log.h"

namespace reversi::layout {

// The JSON must be an object, since value() throws on other types; BuildNode checks this first.
LayoutNode::LayoutNode(platform::Engine& e, const nlohmann::json& j, Built& built,
                       const BuildOptions& options)
    : engine_(e),
      json_(j),
      built_(built),
      options_(options),
      name_(j.value("name", std::string())) {
  // The object is still built without a name; the fault is just recorded.
  if (name_.empty()) Error("an object without a name");
}

void LayoutNode::Error(const std::string& message) const {
  built_.Error("object \"" + name_ + "\": " + message);
}

// Returns nothing on a fault, so that each caller can put in its own fallback, for a pair even per
// element.
std::optional<float> LayoutNode::NumberOf(const nlohmann::json& v, const char* field) const {
  if (v.is_number()) return v.get<float>();
  if (v.is_string()) {
    if (auto n = built_.values.Number(v.get<std::string>())) return n;
    if (auto n = Theme::Current().Number(v.get<std::string>())) return n;
    Error(std::string(field) + ": no theme number \"" + v.get<std::string>() + "\"");
    return std::nullopt;
  }
  Error(std::string(field) + ": not a number");
  return std::nullopt;
}

float LayoutNode::Number(const char* field, float fallback) const {
  if (!Has(field)) return fallback;
  return NumberOf(json_[field], field).value_or(fallback);
}

int LayoutNode::Order(const char* field, int fallback) const {
  // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  return static_cast<int>(std::lround(Number(field, static_cast<float>(fallback))));
}

platform::Vec2 LayoutNode::Vec(const char* field, platform::Vec2 fallback) const {
  if (!Has(field)) return fallback;
  const nlohmann::json& v = json_[field];
  if (!v.is_array() || v.size() != 2) {
    Error(std::string(field) + ": not a pair [x, y]");
    return fallback;
  }
  // Each half falls back alone: with fallback {10, 20}, an unknown name beside 40 gives {10, 40}.
  return {NumberOf(v[0], field).value_or(fallback.x), NumberOf(v[1], field).value_or(fallback.y)};
}

std::optional<platform::Color> LayoutNode::ColourOf(const std::string& text,
                                                    const char* field) const {
  // A leading # commits the text to being a hex colour; a malformed one is an error and is not
  // tried as a name.
  if (!text.empty() && text[0] == '#') {
    if (auto c = ParseHexColour(text)) return c;
    Error(std::string(field) + ": \"" + text + "\" is not #rrggbb[aa]");
    return std::nullopt;
  }
  if (auto c = built_.values.Colour(text)) return c;
  if (auto c = Theme::Current().Colour(text)) return c;
  Error(std::string(field) + ": no theme colour \"" + text + "\"");
  return std::nullopt;
}

platform::Color LayoutNode::Colour(const char* field, platform::Color fallback) const {
  if (!Has(field)) return fallback;
  // The array form carries a colour with its alpha and goes straight to ColourValue, without the
  // name lookup of ColourOf.
  if (json_[field].is_array()) {
    if (auto c = ColourValue(json_[field])) return *c;
    Error(std::string(field) + ": not [\"#rrggbb\", alpha]");
    return fallback;
  }
  if (!json_[field].is_string()) {
    Error(std::string(field) + ": not a colour");
    return fallback;
  }
  return ColourOf(json_[field].get<std::string>(), field).value_or(fallback);
}

bool LayoutNode::Bool(const char* field, bool fallback) const {
  if (!Has(field)) return fallback;
  // Numbers are not converted, so 0 or 1 is reported and the fallback used.
  if (!json_[field].is_boolean()) {
    Error(std::string(field) + ": not true or false");
    return fallback;
  }
  return json_[field].get<bool>();
}

std::string LayoutNode::String(const char* field, const std::string& fallback) const {
  if (!Has(field)) return fallback;
  if (!json_[field].is_string()) {
    Error(std::string(field) + ": not a string");
    return fallback;
  }
  return json_[field].get<std::string>();
}

const services::Wording& LayoutNode::Text(const char* field) const {
  const std::string key = String(field);
  if (key.empty())
    Error(std::string(field) + ": no text key");
  else if (!services::HasText(key))
    Error(std::string(field) + ": no text \"" + key + "\" in texts.json");
  // Recorded even when the key is faulty, so that Built::TextOf can find the key by object name;
  // for a repeated name the first key stays.
  built_.SetKey(name_, key);
  return services::Texts(key);
}

std::string LayoutNode::Wording() const {
  // A label wins even when it is empty. The "text" key is then not read, so no key is recorded for
  // the object.
  if (Has("label")) return String("label");
  return Text().In(japanese());
}

std::string LayoutNode::Picture(const char* field, const std::string& folder) const {
  const std::string path = folder + String(field);
  if (!Has(field))
    Error(std::string(field) + ": no picture named");
  else if (!std::filesystem::exists(engine_.settings().assetsDir + "/" + path))
    Error(std::string(field) + ": no picture \"" + path + "\" in the assets");
  return path;
}

Handler LayoutNode::HandlerOf(const char* field) const {
  const std::string name = String(field);
  auto it = options_.handlers.find(name);
  if (it != options_.handlers.end()) return it->second;
  // A field left out is looked up as an empty name and ends here too. The empty handler tests as
  // false, which is how the button kind knows to add no listener.
  Error(std::string(field) + ": the screen has no handler \"" + name + "\"");
  return {};
}

// Two callers look up the same style for one text; the flag lets just one of them report it as
// missing.
const TextLook* LayoutNode::Look(bool report) const {
  if (!Has("style")) return nullptr;
  const std::string style = String("style");
  const TextLook* look = built_.values.Style(style);
  if (!look) look = Theme::Current().Style(style);
  if (!look && report) Error("style: no theme style \"" + style + "\"");
  return look;
}

platform::TextStyle LayoutNode::TextStyleOf(float size, bool bold) const {
  platform::TextStyle s;
  const TextLook* look = Look(true);
  // The node's fontSize comes first, then the style's size, then the kind's default: with a style
  // of 32 and a default of 28 the text gets 32, or 24 if the node says 24.
  s.size = Number("fontSize", look && look->size ? *look->size : size);
  s.bold = Bool("bold", look && look->bold ? *look->bold : bold);
  const std::string align = String("align", "center");
  using A = platform::TextStyle::Align;
  // An unknown word centres the text, and the check below reports it.
  s.align = align == "left" ? A::Left : align == "right" ? A::Right : A::Center;
  if (align != "left" && align != "right" && align != "center")
    Error("align: not left, right or center");
  return s;
}

platform::Color LayoutNode::TextColour(platform::Color fallback, const char* field) const {
  if (Has(field)) return Colour(field, fallback);
  const TextLook* look = Look(false);  // TextStyleOf reports a missing style
  // The style keeps its colour as text, resolved only here, so a colour in the file's values can
  // change what a theme style's colour name means.
  if (look && look->colour) return ColourOf(*look->colour, "style").value_or(fallback);
  return fallback;
}

}  // namespace reversi::layout
