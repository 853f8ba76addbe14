/*
 * Builds pictures and on/off pills, by direct call or from a layout. RegisterWidgetKinds hands
 * ToggleKind to the layout system; ToggleKind makes the object with WidgetObject, adds the touch
 * target with AddToggle and enters a grouped pill in its parent's ChoiceGroup. The platform toggle
 * holds the state, and the SS6Toggle picture follows it through a listener.
 */
#include "screens/widgets.h"

#include "layout/kit.h"
#include "layout/node.h"
#include "screens/choice_group.h"
#include "screens/no_change_at_on.h"
#include "screens/ss6_toggle.h"

namespace reversi::screens {

using platform::GameObject;

platform::AnimationRoot* Picture(platform::Engine& e, const std::string& name, GameObject* parent,
                                 const std::string& file, platform::Vec2 at, int order) {
  GameObject* o = platform::CreateAnimation(e, name, parent, "front/" + file, at);
  auto* root = o->GetComponent<platform::AnimationRoot>();
  root->order = order;
  return root;
}

Widget WidgetObject(platform::Engine& e, const std::string& name, GameObject* parent,
                    platform::Vec2 at, const std::string& file, int order) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = {at.x, at.y, 0};
  return {o, Picture(e, "Picture", o, file, {}, order)};
}

platform::Toggle* AddToggle(Widget& w, platform::Vec2 size, bool isChoice, bool locked) {
  w.object->AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, size)->order =
      w.picture->order;
  auto* toggle = w.object->AddComponent<platform::Toggle>();
  auto* picture = w.object->AddComponent<SS6Toggle>();
  picture->receiver = toggle;
  picture->root = w.picture;
  picture->isChoice = isChoice;
  if (locked) w.object->AddComponent<NoChangeAtOn>()->toggle = toggle;
  platform::Handle<SS6Toggle> handle(picture);
  toggle->onValueChanged.AddListener([handle](bool on) {
    SS6Toggle* t = handle.get();
    // A picture that already shows the new state, for instance after ShowPillAtRest, is left
    // alone.
    if (!t || t->isOn == on) return;
    t->isChoice ? t->Change() : t->Switch();
  });
  return toggle;
}

void ShowPillAtRest(platform::Toggle& toggle) {
  GameObject& o = toggle.object();
  if (auto* lock = o.GetComponent<NoChangeAtOn>()) lock->TurnOnOff();
  if (auto* picture = o.GetComponent<SS6Toggle>()) {
    // The listener in AddToggle compares against isOn, so it must be set along with the picture.
    // If the toggle were on and isOn still false, the next change to off would look like no change
    // and the picture would stay on.
    picture->isOn = toggle.isOn();
    picture->ShowResting(picture->isChoice);
  }
}

namespace {

layout::Made ToggleKind(layout::LayoutNode& n, GameObject* parent) {
  // The substr(6) cuts the length of "front/" from the picture's path, because Picture() puts that
  // prefix on again.
  Widget w = WidgetObject(n.engine(), n.name(), parent, n.Vec("at"),
                          n.Picture("picture", "front/").substr(6),
                          n.Order("order", layout::ThemeOrder("order.widget")));
  const bool group = n.Bool("group", false);
  platform::Toggle* toggle = AddToggle(w, n.Vec("size"), n.Bool("choice", true), group);
  // The first grouped pill creates the parent's ChoiceGroup and later ones join it; a pill without
  // a parent joins none.
  if (group && parent) {
    auto* choices = parent->GetComponent<ChoiceGroup>();
    (choices ? choices : parent->AddComponent<ChoiceGroup>())->Add(toggle);
  }
  return {w.object};
}

}  // namespace

void RegisterWidgetKinds() {
  // The static's initializer runs a single time per process, so repeated calls do not register the
  // kind again.
  static const bool once = [] {
    layout::RegisterKind("toggle", ToggleKind);
    return true;
  }();
  (void)once;
}

}  // namespace reversi::screens
