/*
 * Each widget is an object with its picture as a child. A toggle adds touch and state to the
 * object, and a listener passes each change of state on to the picture.
 */
#include "front/widget_builders.h"

#include "front/front_layout.h"
#include "screens/no_change_at_on.h"

namespace reversi::front {

Widget WidgetObject(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                    platform::Vec2 at, const std::string& file, int order) {
  platform::GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {at.x, at.y, 0};
  return {o, Picture(e, "Picture", o, file, {0, 0}, order)};
}

platform::Toggle* AddToggle(Widget& w, platform::Vec2 size, bool isChoice, bool locked) {
  w.object->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, size)->order =
      w.picture->order;
  auto* toggle = w.object->AddComponent<platform::Toggle>();
  auto* picture = w.object->AddComponent<screens::SS6Toggle>();
  picture->receiver = toggle;
  if (locked) w.object->AddComponent<screens::NoChangeAtOn>();
  platform::Handle<screens::SS6Toggle> handle(picture);
  // Change and Switch take no target state, so they are called only when the picture's isOn
  // differs from the new value. The handle covers a picture destroyed before the toggle.
  toggle->onValueChanged.AddListener([handle, isChoice](bool on) {
    screens::SS6Toggle* t = handle.get();
    if (!t || t->isOn == on) return;
    isChoice ? t->Change() : t->Switch();
  });
  return toggle;
}

}  // namespace reversi::front
