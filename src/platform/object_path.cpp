/*
 * Resolves a script's object path by splitting it at slashes, taking the first piece as a scene
 * name and searching that scene's roots depth first for the rest. A path without a slash goes
 * straight to Engine::Find. A path with slashes that cannot be resolved gives null.
 */
#include "platform/object_path.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  for (size_t from = 0;;) {
    const size_t slash = path.find('/', from);
    parts.push_back(
        path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
    if (slash == std::string_view::npos) return parts;
    from = slash + 1;
  }
}

// Depth first below o: `next` is the first name not yet met on the way down.
GameObject* Match(GameObject* o, const std::vector<std::string_view>& names, size_t next) {
  // An inactive or destroyed object cuts off its whole subtree.
  if (o->destroyed() || !o->activeSelf()) return nullptr;
  if (o->name() == names[next]) {
    if (next + 1 == names.size()) return o;
    // Later names must be met below this object, though levels between may be skipped.
    ++next;
  }
  for (GameObject* child : o->children())
    if (GameObject* found = Match(child, names, next)) return found;
  return nullptr;
}

}  // namespace

GameObject* FindByPath(const Engine& e, std::string_view path) {
  if (path.find('/') == std::string_view::npos) return e.Find(path);
  std::vector<std::string_view> names = Split(path);
  Scene* scene = e.GetScene(names.front());
  names.erase(names.begin());
  if (!scene || names.empty()) return nullptr;
  // An empty piece, as in S//A or S/A/, fails the whole path.
  for (std::string_view n : names)
    if (n.empty()) return nullptr;
  for (GameObject* root : scene->RootObjects())
    if (GameObject* found = Match(root, names, 0)) return found;
  return nullptr;
}

}  // namespace platform
