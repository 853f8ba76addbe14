/*
 * Turns layout JSON into engine objects. Build reads the file and passes its text to BuildText,
 * which registers the kit's kinds, takes in the file's own values and then walks the objects depth
 * first with BuildNode. The kind and component tables must be filled before a layout that names
 * their entries is built. Faults collect in the Built that travels through the whole walk, and a
 * faulty node does not stop its siblings.
 */
#include "layout/layout.h"

#include <fstream>
#include <sstream>

#include "layout/kit.h"
#include "layout/node.h"
#include "platform/log.h"

namespace reversi::layout {

namespace {

// A local static is created on first use, so kinds can be registered even while other files'
// statics are being initialised.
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
    // An entry that is not a string becomes an empty name and is reported below as an unknown
    // component.
    const std::string name = c.is_string() ? c.get<std::string>() : std::string();
    auto it = Components().find(name);
    if (it == Components().end()) {
      node.Error("no component \"" + name + "\"");
      continue;
    }
    it->second(node, made);
  }
}

// A null return means that the node and its whole subtree were left out, as its children are
// reached only after its own object is made. The order of steps is fixed: object, name,
// components, children, afterChildren, then deactivation.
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
  // An unknown name records an error and leaves the parent null; the enclosing object is not used
  // instead.
  if (node.Has("parent")) parent = built.Find(node.String("parent"));  // an object built earlier
  Made made = it->second(node, parent);
  if (!made.object) return nullptr;
  if (!made.content) made.content = made.object;
  // Added before the children are built, so that a child or any later object can name this one as
  // its "parent".
  built.Add(node.name(), made.object);
  AddComponents(node, made);  // before the children, as a manager comes before what it drives
  if (auto children = j.find("children"); children != j.end())
    for (const nlohmann::json& child : *children) BuildNode(e, child, made.content, built, options);
  if (made.afterChildren) made.afterChildren();
  if (!node.Bool("active", true)) made.object->SetActive(false);  // shown later by the behaviour
  return made.object;
}

}  // namespace

// Registering a name again replaces the earlier builder.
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
  // A fault in title.json is kept as "title.json: ..." and logged with "layout " in front.
  errors.push_back(file + ": " + line);
  platform::Log::Error("layout " + errors.back());
}

// Searches in build order, so of two objects with the same name only the one built first can be
// reached.
platform::GameObject* Built::Find(std::string_view name) {
  for (auto& [n, o] : named_)
    if (n == name) return o;
  Error("no object \"" + std::string(name) + "\" for the screen");
  return nullptr;
}

const services::Wording& Built::TextOf(std::string_view name) {
  auto it = keys_.find(name);
  if (it == keys_.end()) Error("no text key on \"" + std::string(name) + "\" for the screen");
  // A reference has to be returned even after the error, so the object's own name is then tried as
  // the text key.
  return services::Texts(it == keys_.end() ? std::string(name) : it->second);
}

// The file's own value wins over a theme entry of the same name; 0 comes back when neither has it.
float Built::Number(std::string_view name) {
  if (auto n = values.Number(name)) return *n;
  if (auto n = Theme::Current().Number(name)) return *n;
  Error("no number \"" + std::string(name) + "\" for the screen");
  return 0;
}

platform::Color Built::Colour(std::string_view name) {
  if (auto c = values.Colour(name)) return *c;
  if (auto c = Theme::Current().Colour(name)) return *c;
  Error("no colour \"" + std::string(name) + "\" for the screen");
  return {};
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
  // The values must be in place before any node is built, because nodes resolve their names
  // through them. On JSON that is not an object, find returns end(), so such a file ends at "no
  // objects".
  if (auto values = j.find("values"); values != j.end()) {
    std::string error;
    built.values = Theme::ParseJson(*values, &error);
    if (!error.empty()) built.Error("values: " + error);
  }
  if (auto objects = j.find("objects"); objects != j.end() && objects->is_array())
    for (const nlohmann::json& o : *objects)
      if (platform::GameObject* top = BuildNode(e, o, options.parent, built, options))
        built.top.push_back(top);
  // Reported only when nothing else was, so a file whose objects all failed keeps its real causes
  // alone.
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

// The "text" of each object, its children's and their children's.
void CollectKeys(const nlohmann::json& objects, std::vector<std::string>& keys) {
  if (!objects.is_array()) return;
  for (const nlohmann::json& o : objects) {
    if (!o.is_object()) continue;
    if (auto text = o.find("text"); text != o.end() && text->is_string())
      keys.push_back(text->get<std::string>());
    if (auto children = o.find("children"); children != o.end()) CollectKeys(*children, keys);
  }
}

}  // namespace

// Parses without exceptions: malformed text gives a value that is not an object, and so an empty
// list. Keys come in file order, a parent's before its children's, and repeated keys stay
// repeated.
std::vector<std::string> TextKeysOf(const std::string& json) {
  std::vector<std::string> keys;
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_object() && j.contains("objects")) CollectKeys(j["objects"], keys);
  return keys;
}

}  // namespace reversi::layout
