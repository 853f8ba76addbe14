/*
 * Builds widgets in two stages: WidgetObject makes an inactive object with its picture and
 * optional caption, then the builder adds components, sets their fields and activates the object.
 * After that the touch target holds the state, and its listener moves the picture and tells the
 * caller.
 */
#include "screens/widget_builders.h"

#include "platform/ui.h"

namespace reversi::screens {

platform::Vec2 ButtonSize(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::LARGE:
      return {360, 100};
    case ButtonKind::LONG:
      return {460, 88};
    case ButtonKind::SMALL:
      break;
  }
  return {200, 80};
}

platform::GameObject* WidgetObject(platform::Engine& e, platform::GameObject* parent,
                                   const std::string& name, platform::Vec2 pos,
                                   const std::string& pictures, const std::string& caption) {
  platform::GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {pos.x, pos.y, 0};
  // Components added to an inactive object wait for SetActive(true) before their Awake, so the
  // builders can set fields first.
  o->SetActive(false);
  platform::CreateAnimation(e, "Picture", o, pictures, {0, 0});
  if (!caption.empty()) {
    platform::GameObject* t =
        platform::CreateText(e, "Caption", o, {0, 0}, caption, 30, platform::Color::Rgb(0xffffff));
    t->GetComponent<platform::Text>()->style.bold = true;
    t->GetComponent<platform::Text>()->order = 1;
  }
  return o;
}

SS6Toggle* CreateToggleWidget(platform::Engine& e, platform::GameObject* parent,
                              const std::string& operationName, platform::Vec2 pos, bool isChoice,
                              bool isOn, std::function<void(bool isOn)> onChange) {
  platform::GameObject* o = WidgetObject(e, parent, operationName, pos, TOGGLE_PICTURES, "");
  o->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, platform::Vec2{96, 56});
  auto* target = o->AddComponent<platform::Toggle>();
  // Set silently and before the listener exists, so the initial state neither plays an animation
  // nor reaches onChange.
  target->SetIsOnWithoutNotify(isOn);
  auto* t = o->AddComponent<SS6Toggle>();
  t->isOn = isOn;
  o->SetActive(true);
  t->ShowResting(isChoice);
  platform::Handle<SS6Toggle> self(t);
  target->onValueChanged.AddListener([self, isChoice, onChange = std::move(onChange)](bool on) {
    // The picture moves only when its own state differs from the target's; onChange is called in
    // either case, even after the picture component is gone.
    if (SS6Toggle* w = self.get(); w && w->isOn != on) {
      if (isChoice)
        w->Change();
      else
        w->Switch();
    }
    if (onChange) onChange(on);
  });
  return t;
}

}  // namespace reversi::screens
