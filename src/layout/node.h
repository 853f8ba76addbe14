// One object of a layout file as the kinds read it: its fields resolved
// through the theme (colours, numbers, text styles), the text table, the
// assets folder and the screen's handlers, each fault reported with the
// file and the object's name. Kinds of objects register by name; a higher
// layer adds its own (the front's title buttons) with RegisterKind.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "layout/layout.h"
#include "layout/theme.h"
#include "platform/render.h"
#include "services/texts.h"

namespace reversi::layout {

class LayoutNode {
 public:
  LayoutNode(platform::Engine& e, const nlohmann::json& j, Built& built,
             const BuildOptions& options);

  platform::Engine& engine() const { return engine_; }
  const nlohmann::json& json() const { return json_; }
  const std::string& name() const { return name_; }
  Built& built() const { return built_; }
  bool japanese() const { return options_.japanese; }
  bool Has(const char* field) const { return json_.contains(field); }

  // A number, or the name of a theme number.
  float Number(const char* field, float fallback) const;
  int Order(const char* field, int fallback) const;
  // [x, y]; each a number or a theme number's name.
  platform::Vec2 Vec(const char* field, platform::Vec2 fallback = {}) const;
  // "#rrggbb[aa]" or a theme colour's name.
  platform::Color Colour(const char* field, platform::Color fallback) const;
  bool Bool(const char* field, bool fallback) const;
  std::string String(const char* field, const std::string& fallback = "") const;
  // The text table's entry of the key in `field` (an error when missing).
  const services::Wording& Text(const char* field = "text") const;
  // What a text shows: its "label" as it stands (a sign, a number, empty for
  // a text its behaviour fills), else the text of its "text" key in the
  // build's language.
  std::string Wording() const;
  // The asset path in `field` under `folder`, checked to exist.
  std::string Picture(const char* field, const std::string& folder) const;
  // The screen's handler named in `field` (an error, and no handler, when missing).
  Handler HandlerOf(const char* field = "handler") const;
  // The text style of "style" (a theme style) with the node's own fontSize,
  // bold, colour and align over it.
  platform::TextStyle TextStyleOf(float size, bool bold) const;
  platform::Color TextColour(platform::Color fallback, const char* field = "colour") const;

  void Error(const std::string& message) const;

 private:
  std::optional<float> NumberOf(const nlohmann::json& v, const char* field) const;
  std::optional<platform::Color> ColourOf(const std::string& text, const char* field) const;
  const TextLook* Look(bool report) const;

  platform::Engine& engine_;
  const nlohmann::json& json_;
  Built& built_;
  const BuildOptions& options_;
  std::string name_;
};

// What a kind made: the object (named after the node) and where the node's
// children go (the object itself unless the kind says otherwise).
struct Made {
  platform::GameObject* object = nullptr;
  platform::GameObject* content = nullptr;
  std::function<void()> afterChildren = {};  // what the kind adds once the children are built
};

using KindBuilder = std::function<Made(LayoutNode&, platform::GameObject* parent)>;
void RegisterKind(const std::string& name, KindBuilder kind);

// A behaviour a node asks for by name in "components", added once the node
// is made, before its children (their Awake comes after the whole build).
using ComponentMaker = std::function<void(LayoutNode&, const Made&)>;
void RegisterComponent(const std::string& name, ComponentMaker maker);
// A behaviour that is the component T alone, with nothing to set.
template <typename T>
void RegisterComponentOf(const std::string& name) {
  RegisterComponent(name, [](LayoutNode&, const Made& m) { m.object->AddComponent<T>(); });
}

}  // namespace reversi::layout
