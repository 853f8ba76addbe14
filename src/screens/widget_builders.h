// Builders of the kit's widgets with the kit's own pictures (assets/ui): a
// button object named after the handler it calls ("OnVsAI", "OnRetry"), a
// toggle named after the operation it calls ("SwitchBGM0", "ChangeLevel5").
// Each shows its resting picture and is wired to its touch target.
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"
#include "screens/resting_picture.h"
#include "screens/ss6_button.h"
#include "screens/ss6_toggle.h"
#include "screens/widget_binding.h"

namespace reversi::screens {

enum class ButtonKind { SMALL, LARGE, LONG };

inline constexpr const char* BUTTON_PICTURES = "ui/button.json";
inline constexpr const char* TOGGLE_PICTURES = "ui/toggle.json";
inline constexpr const char* SPIN_PICTURES = "ui/spin.json";

platform::Vec2 ButtonSize(ButtonKind kind);
// The widget object: inactive, with its picture child and a caption, placed at `pos`.
platform::GameObject* WidgetObject(platform::Engine& e, platform::GameObject* parent,
                                   const std::string& name, platform::Vec2 pos,
                                   const std::string& pictures, const std::string& caption);

// A button of type T (an SS6Button) whose release over it calls `handler`.
template <class T>
T* CreateButtonWidget(platform::Engine& e, platform::GameObject* parent,
                      const std::string& handlerName, platform::Vec2 pos, ButtonKind kind,
                      const std::string& caption, void (T::*handler)()) {
  platform::GameObject* o = WidgetObject(e, parent, handlerName, pos, BUTTON_PICTURES, caption);
  T* b = o->template AddComponent<T>();
  b->isLargeButton = kind == ButtonKind::LARGE;
  b->isLongButton = kind == ButtonKind::LONG;
  o->SetActive(true);
  if (b->button) ShowLastFrame(*b->button, b->ReleaseAnimation());
  platform::Handle<T> self(b);
  BindButton(
      *b,
      [self, handler] {
        if (T* t = self.get()) (t->*handler)();
      },
      ButtonSize(kind));
  return b;
}

// A toggle whose touch target calls `onChange` with its new state; `isChoice`
// selects the choice pictures (ON_T/OFF_T) instead of the switch (ON_B/OFF_B).
SS6Toggle* CreateToggleWidget(platform::Engine& e, platform::GameObject* parent,
                              const std::string& operationName, platform::Vec2 pos, bool isChoice,
                              bool isOn, std::function<void(bool isOn)> onChange);

}  // namespace reversi::screens
