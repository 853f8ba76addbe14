/*
 * Describes a picture as JSON in memory, has the animation parser read its text, and hangs the
 * result on a new object whose one animation starts at once.
 */
#include "layout/still_picture.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace reversi::layout {

platform::AnimationRoot* StillPicture(platform::Engine& e, const std::string& name,
                                      platform::GameObject* parent, platform::Vec2 at,
                                      const nlohmann::json& parts, int order) {
  // The outer braces of "animations" hold one object, so it becomes an array of one entry, the one
  // that Play(0) starts.
  const nlohmann::json data = {
      {"fps", 60}, {"parts", parts}, {"animations", {{{"name", "show"}, {"frames", 1}}}}};
  std::string error;
  auto parsed = platform::AnimationData::Parse(data.dump(), &error);
  if (!parsed) platform::Log::Error("picture " + name + ": " + error);
  platform::GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {at.x, at.y, 0};
  auto* root = o->AddComponent<platform::AnimationRoot>(parsed);
  root->order = order;
  root->Play(0);
  return root;
}

}  // namespace reversi::layout
