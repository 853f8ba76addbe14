#include "layout/layout.h"

#include <fstream>
#include <sstream>

#include "layout/kit.h"
#include "layout/node.h"
#include "platform/log.h"

namespace reversi::layout {

namespace {

std::map<std::string, KindBuilder>& Kinds() {
  static std::map<std::string, KindBuilder> kinds;
  return kinds;
}

std::map<std::string, ComponentMaker>& Components() {
  static std::map<std::string, ComponentMaker> makers;
  return makers;
}

platform::GameObject* BuildNode(platform::Engine& e, const nlohmann::json& j,
                                platform::GameObject* parent, Built& built,
                                const BuildOptions& options);

void AddComponents(LayoutNode& node, const Made& made) {
  if (!node.Has("components")) return;
  for (const nlohmann::json& c : node.json()["components"]) {
    const std::string name = c.is_string() ? c.get<std::string>() : std::string();
    auto it = Components().find(name);
    if (it == Components().end()) {
      node.Error("no component \"" + name + "\"");
      continue;
    }
    it->second(node, made);
  }
}

platform::GameObject* BuildNode(platform::Engine& e, const nlohmann::json& j,
                                platform::GameObject* parent, Built& built,
                                const BuildOptions& options) {
  if (!j.is_object()) {
    built.Error("an object that is not a JSON object");
    return nullptr;
  }
  LayoutNode node(e, j, built, options);
  const std::string kind = node.String("kind", "group");
  auto it = Kinds().find(kind);
  if (it == Kinds().end()) {
    node.Error("no kind \"" + kind + "\"");
    return nullptr;
  }
  Made made = it->second(node, parent);
  if (!made.object) return nullptr;
  if (!made.content) made.content = made.object;
  built.Add(node.name(), made.object);
  if (auto children = j.find("children"); children != j.end())
    for (const nlohmann::json& child : *children) BuildNode(e, child, made.content, built, options);
  AddComponents(node, made);
  return made.object;
}

}  // namespace

void RegisterKind(const std::string& name, KindBuilder kind) { Kinds()[name] = std::move(kind); }
void RegisterComponent(const std::string& name, ComponentMaker maker) {
  Components()[name] = std::move(maker);
}

platform::GameObject* Built::Root() {
  if (!top.empty()) return top.front();
  Error("nothing built");
  return nullptr;
}

void Built::Error(const std::string& line) {
  errors.push_back(file + ": " + line);
  platform::Log::Error("layout " + errors.back());
}

platform::GameObject* Built::Find(std::string_view name) {
  for (auto& [n, o] : named_)
    if (n == name) return o;
  Error("no object \"" + std::string(name) + "\" for the screen");
  return nullptr;
}

Built BuildText(platform::Engine& e, const std::string& file, const std::string& json,
                const BuildOptions& options) {
  RegisterKitKinds();
  Built built;
  built.file = file;
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(json);
  } catch (const std::exception& ex) {
    built.Error(std::string("not JSON: ") + ex.what());
    return built;
  }
  if (auto objects = j.find("objects"); objects != j.end() && objects->is_array())
    for (const nlohmann::json& o : *objects)
      if (platform::GameObject* top = BuildNode(e, o, options.parent, built, options))
        built.top.push_back(top);
  if (built.top.empty() && built.ok()) built.Error("no objects");
  return built;
}

Built Build(platform::Engine& e, const std::string& file, const BuildOptions& options) {
  const std::string path = e.settings().assetsDir + "/layouts/" + file;
  std::ifstream in(path);
  if (!in) {
    Built built;
    built.file = file;
    built.Error("cannot read " + path);
    return built;
  }
  std::stringstream text;
  text << in.rdbuf();
  return BuildText(e, file, text.str(), options);
}

namespace {

void CollectKeys(const nlohmann::json& j, std::vector<std::string>& keys) {
  if (j.is_object()) {
    for (const auto& [field, value] : j.items()) {
      if (field == "text" && value.is_string()) keys.push_back(value.get<std::string>());
      CollectKeys(value, keys);
    }
  } else if (j.is_array()) {
    for (const nlohmann::json& v : j) CollectKeys(v, keys);
  }
}

}  // namespace

std::vector<std::string> TextKeysOf(const std::string& json) {
  std::vector<std::string> keys;
  CollectKeys(nlohmann::json::parse(json, nullptr, false), keys);
  return keys;
}

}  // namespace reversi::layout
