// Widgets on objects with animation roots of a small test animation set
// (every animation 20 frames long), in a fresh program.
#pragma once

#include <string>

#include "../online/online_env.h"
#include "platform/anim2d.h"

namespace reversi::testing_env {

// Animation data with `count` animations of 20 frames each.
inline std::shared_ptr<const platform::AnimationData> TestAnimations(int count) {
  std::string json = R"({"parts":[{"name":"p","type":"rect","size":[10,10]}],"animations":[)";
  for (int i = 0; i < count; ++i)
    json += std::string(i ? "," : "") + R"({"name":"a)" + std::to_string(i) + R"(","frames":20})";
  json += "]}";
  std::string error;
  auto d = platform::AnimationData::Parse(json, &error);
  EXPECT_TRUE(d) << error;
  return d;
}

// An object named `name` with a child carrying an animation root, then the component T.
template <class T>
T* WidgetWithAnimation(platform::Engine& e, const std::string& name, int animations = 10,
                       platform::GameObject* parent = nullptr) {
  platform::GameObject* o = e.CreateObject(name, parent);
  o->SetActive(false);
  e.CreateObject("Picture", o)->AddComponent<platform::AnimationRoot>(TestAnimations(animations));
  T* t = o->AddComponent<T>();
  o->SetActive(true);
  return t;
}

inline int CountObjects(platform::Engine& e, const std::string& name) {
  int n = 0;
  e.ForEachObject([&](platform::GameObject& o) { n += o.name() == name; });
  return n;
}

}  // namespace reversi::testing_env
