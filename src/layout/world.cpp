/*
 * Builds the objects of the 3D world from layout nodes. RegisterWorldKinds ties kind names to
 * builder functions; each builder creates an object, places it with Placed3D and adds its
 * components, and the mesh and particle builders start from the plain object builder. ShapeOf
 * shares equal meshes through a cache that lasts as long as the program. TemplateOf uses the same
 * kinds later: it cuts one object's children out of a file and builds them anew under every copy.
 */
#include "layout/world.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "layout/camera_kind.h"
#include "layout/node.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "services/angle.h"
#include "services/animation_manager.h"

namespace reversi::layout {

using platform::GameObject;
using platform::Vec3;

namespace {

// [x, y, z], each a number or a theme number's name.
Vec3 Triple(const LayoutNode& n, const char* field, Vec3 fallback) {
  if (!n.Has(field)) return fallback;
  const nlohmann::json& v = n.json()[field];
  // A single number stands for all three axes, so a "scale" of 2 becomes {2, 2, 2}.
  if (v.is_number()) {
    const float s = v.get<float>();
    return {s, s, s};
  }
  if (!v.is_array() || v.size() != 3) {
    n.Error(std::string(field) + ": not [x, y, z]");
    return fallback;
  }
  // Starts from the fallback so that an entry that cannot be resolved keeps its own default while
  // the other two still apply: ["nosuch", 2, 3] as a position gives {0, 2, 3} and one error.
  float xyz[3] = {fallback.x, fallback.y, fallback.z};
  for (size_t i = 0; i < 3; ++i) {
    if (v[i].is_number()) {
      xyz[i] = v[i].get<float>();
      continue;
    }
    // An entry that is neither number nor string is looked up by its JSON text, which matches no
    // sensible name and so shows up readably in the error.
    const std::string name = v[i].is_string() ? v[i].get<std::string>() : v[i].dump();
    // The values of the layout being built come before the theme, so a file can override a theme
    // number under the same name.
    std::optional<float> named = n.built().values.Number(name);
    if (!named) named = Theme::Current().Number(name);
    if (named)
      xyz[i] = *named;
    else
      n.Error(std::string(field) + ": no theme number \"" + name + "\"");
  }
  return {xyz[0], xyz[1], xyz[2]};
}

GameObject* Placed3D(GameObject* o, const LayoutNode& n) {
  o->localPosition = Triple(n, "position", {});
  // Without the field the rotation is left as the new object has it, whereas position and scale
  // are always written.
  if (n.Has("rotation")) o->SetLocalEulerAngles(Triple(n, "rotation", {}));
  o->localScale = Triple(n, "scale", {1, 1, 1});
  return o;
}

Made Object3D(LayoutNode& n, GameObject* parent) {
  GameObject* o = Placed3D(n.engine().CreateObject(n.name(), parent), n);
  if (n.Has("touch"))
    o->AddComponent<platform::TouchArea>(platform::TouchArea::Space::World, n.Vec("touch"));
  return {o};
}

Made WorldCamera(LayoutNode& n, GameObject* parent) {
  GameObject* o = Placed3D(n.engine().CreateObject(n.name(), parent), n);
  AddCamera(*o, n);
  return {o};
}

// The mesh a node describes, made once for each shape, size and colours.
std::shared_ptr<platform::Mesh> ShapeOf(const LayoutNode& n) {
  // The map shares ownership of its meshes, so they outlive the objects that draw them. Nodes that
  // describe the same mesh get the same pointer, so a change to one mesh would show in all of
  // them.
  static std::map<std::string, std::shared_ptr<platform::Mesh>> made;
  using platform::Color;
  const std::string shape = n.String("shape");
  const Color colour = n.Colour("colour", {});
  std::ostringstream key;
  key.precision(9);  // the shortest that tells every float apart
  // The key must hold every value that shapes the mesh; one left out would hand a node another
  // node's mesh. The leading shape name and the spaces keep keys apart: a 2 by 3 quad with colour
  // parts 1, 0, 0, 1 has the key "quad 2 3 1 0 0 1".
  const auto keyed = [&key](Color c) {
    key << ' ' << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a;
  };
  // The branches only prepare the construction, so a mesh found in the cache costs no building.
  std::function<std::shared_ptr<platform::Mesh>()> make;
  if (shape == "box") {
    if (!n.Has("size")) n.Error("size: a box needs [x, y, z]");
    const Vec3 size = Triple(n, "size", {});
    key << shape << ' ' << size.x << ' ' << size.y << ' ' << size.z;
    make = [size, colour] { return platform::Mesh::Box(size, colour); };
  } else if (shape == "quad") {
    if (!n.Has("size")) n.Error("size: a quad needs [x, z]");
    const platform::Vec2 size = n.Vec("size");
    key << shape << ' ' << size.x << ' ' << size.y;
    make = [size, colour] { return platform::Mesh::Quad(size, colour); };
  } else if (shape == "cylinder") {
    const float radius = n.Number("radius", 0.5f), height = n.Number("height", 1);
    const int segments = n.Order("segments", 32);
    // The three faces fall back to "colour" one by one, and each goes into the key after this
    // fallback, so a spelled-out default matches an omitted one.
    const Color top = n.Colour("top", colour), bottom = n.Colour("bottom", colour),
                side = n.Colour("side", colour);
    key << shape << ' ' << radius << ' ' << height << ' ' << segments;
    keyed(top);
    keyed(bottom);
    keyed(side);
    make = [=] { return platform::Mesh::Cylinder(radius, height, segments, top, bottom, side); };
  } else if (shape == "ring") {
    const float inner = n.Number("inner", 0), outer = n.Number("outer", 0.5f);
    const int segments = n.Order("segments", 32);
    key << shape << ' ' << inner << ' ' << outer << ' ' << segments;
    make = [=] { return platform::Mesh::Ring(inner, outer, segments, colour); };
  } else {
    n.Error("shape: \"" + shape + "\" is not box, cylinder, quad or ring");
    // A box of no size stands in for an unknown shape, so the renderer still gets a mesh. It
    // returns before the cache and is made anew each time.
    return platform::Mesh::Box({0, 0, 0}, colour);
  }
  keyed(colour);
  // The first use of a key inserts a null pointer, which the next line fills through the
  // reference.
  std::shared_ptr<platform::Mesh>& mesh = made[key.str()];
  if (!mesh) mesh = make();
  return mesh;
}

Made MeshKind(LayoutNode& n, GameObject* parent) {
  Made made = Object3D(n, parent);
  auto* renderer = made.object->AddComponent<platform::MeshRenderer>(ShapeOf(n));
  renderer->order = n.Order("order", 0);
  renderer->lit = n.Bool("lit", true);
  return made;
}

Made Particles(LayoutNode& n, GameObject* parent) {
  Made made = Object3D(n, parent);
  auto* p = made.object->AddComponent<platform::ParticleSystem>();
  // Each field's default is the component's current value, so what the node leaves out stays as
  // the engine set it.
  p->burstCount = n.Order("count", p->burstCount);
  p->ratePerSecond = n.Number("rate", p->ratePerSecond);
  p->startLifetime = n.Number("life", p->startLifetime);
  p->startSpeed = n.Number("speed", p->startSpeed);
  p->startSize = n.Number("size", p->startSize);
  p->startColor = n.Colour("from", p->startColor);
  p->endColor = n.Colour("to", p->endColor);
  p->coneAngle = n.Number("cone", p->coneAngle);
  p->gravity = n.Number("gravity", p->gravity);
  p->duration = n.Number("duration", p->duration);
  return made;
}

}  // namespace

platform::Template TemplateOf(platform::Engine& e, const std::string& file, const std::string& name,
                              std::function<void(GameObject&)> behaviour) {
  // The kinds must be known before a copy is built, and a template may be asked for before any
  // world scene has registered them.
  RegisterWorldKinds();
  std::ifstream in(e.settings().assetsDir + "/layouts/" + file);
  // With exceptions turned off, a missing or malformed file gives a discarded value. It is no
  // object, so copy stays null and the error below covers this case too.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  nlohmann::json copy;  // the object's children, with the file's own values
  if (j.is_object() && j.contains("objects") && j["objects"].is_array())
    for (const nlohmann::json& o : j["objects"])
      if (o.is_object() && o.value("name", std::string()) == name)
        copy = {{"values", j.value("values", nlohmann::json::object())},
                {"objects", o.value("children", nlohmann::json::array())}};
  if (copy.is_null()) {
    platform::Log::Error("layout " + file + ": no template \"" + name + "\"");
    return {name, std::move(behaviour)};
  }
  // The lambda owns the JSON as text, so copies made later need neither the parsed document nor
  // the file, and edits to the file do not reach them.
  return {name, [file, text = copy.dump(), behaviour](GameObject& o) {
            BuildOptions options;
            options.parent = &o;
            BuildText(o.engine(), file, text, options);
            // Runs after the children are built, so the behaviour can look them up.
            if (behaviour) behaviour(o);
          }};
}

void RegisterWorldKinds() {
  // The initialiser of a local static runs on the first call only, which makes repeated calls
  // harmless.
  static const bool once = [] {
    RegisterKind("worldCamera", WorldCamera);
    RegisterKind("object3d", Object3D);
    RegisterKind("mesh", MeshKind);
    RegisterKind("particles", Particles);
    RegisterComponentOf<services::AngleManager>("AngleManager");
    RegisterComponentOf<services::AnimationManager>("AnimationManager");
    return true;
  }();
  (void)once;
}

}  // namespace reversi::layout
