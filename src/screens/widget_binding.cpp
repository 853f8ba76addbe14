/*
 * Gives a button whichever touch parts it lacks, then hangs two listeners on its receiver: a press
 * runs PushSmall, a click runs the caller's handler.
 */
#include "screens/widget_binding.h"

namespace reversi::screens {

void BindButton(SS6Button& b, std::function<void()> onRelease, platform::Vec2 size) {
  platform::GameObject& o = b.object();
  if (!o.GetComponent<platform::TouchArea>())
    o.AddComponent<platform::TouchArea>(platform::TouchArea::Space::Canvas, size);
  if (!b.receiver) b.receiver = o.GetComponent<platform::Button>();
  if (!b.receiver) b.receiver = o.AddComponent<platform::Button>();
  platform::Handle<SS6Button> self(&b);
  // The weak handle makes a press after the button's destruction do nothing.
  b.receiver->onDown.AddListener([self] {
    if (SS6Button* s = self.get()) s->PushSmall();
  });
  b.receiver->onClick.AddListener(std::move(onRelease));
}

}  // namespace reversi::screens
