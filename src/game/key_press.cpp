/*
 * Turns a key press into a tap by sending one event, aimed at the centre of the target's touch
 * area, through the down, up and click hooks in that order.
 */
#include "game/key_press.h"

#include <vector>

#include "platform/camera.h"
#include "platform/input.h"

namespace reversi::game {

bool PressByKey(platform::GameObject* target) {
  auto* area = target ? target->GetComponent<platform::TouchArea>() : nullptr;
  if (!area || !area->TakesTouches()) return false;
  platform::PointerEvent event;
  event.screen = event.pressScreen = area->ScreenCenter();
  event.canvas = platform::ScreenToCanvas(event.screen);
  event.target = target;
  // A hook may destroy the object or one of its components, so both are held by handles: once the
  // object is gone the remaining phases send nothing, and the result is still true.
  const platform::Handle<platform::GameObject> alive(target);
  auto send = [&](void (platform::Component::*hook)(const platform::PointerEvent&)) {
    if (!alive) return;
    const std::vector<platform::Component*> all = target->GetComponents<platform::Component>();
    std::vector<platform::Handle<platform::Component>> components(all.begin(), all.end());
    for (auto& c : components) {
      if (platform::Component* component = c.get(); component && component->isActiveAndEnabled()) {
        (component->*hook)(event);
      }
    }
  };
  event.down = event.pressed = true;
  send(&platform::Component::OnPointerDown);
  event.down = event.pressed = false;
  event.released = true;
  send(&platform::Component::OnPointerUp);
  send(&platform::Component::OnPointerClick);
  return true;
}

}  // namespace reversi::game
