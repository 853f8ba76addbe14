/*
 * Moves a keyboard focus over a dialog's buttons and frames the focused one with four thin bars.
 * Dialogs enter a shared list when they awake and leave it when destroyed; the last one in it
 * reads the keys. In an update the keys are handled first and the ring is placed afterwards, so a
 * move shows at once. The buttons are gathered anew for each move, so ones that appear or stop
 * taking touches are taken into account.
 */
#include "game/dialog_focus.h"

#include <algorithm>

#include "game/key_press.h"
#include "layout/kit.h"
#include "platform/camera.h"

namespace reversi::game {

namespace {

std::vector<platform::Handle<DialogFocus>>& Open() {
  static std::vector<platform::Handle<DialogFocus>> open;
  // Handles whose dialog is gone are dropped at each access, so back() is a living dialog whenever
  // the list is not empty.
  std::erase_if(open, [](const platform::Handle<DialogFocus>& h) { return !h.get(); });
  return open;
}

bool IsTop(const DialogFocus* focus) { return !Open().empty() && Open().back().get() == focus; }

platform::Vec2 CanvasCentre(const platform::GameObject* o) {
  return platform::ScreenToCanvas(o->GetComponent<platform::TouchArea>()->ScreenCenter());
}

}  // namespace

bool DialogFocus::AnyOpen() { return !Open().empty(); }

void DialogFocus::Awake() {
  Open().emplace_back(this);
  ringWidth_ = layout::ThemeNumber("gameScreen.focusRing.width");
  const platform::Color colour = layout::ThemeColour("gameScreen.focusRing");
  for (int side = 0; side < 4; ++side) {
    platform::GameObject* bar = platform::CreateImage(engine(), "FocusRing", gameObject(), {},
                                                      {ringWidth_, ringWidth_}, colour);
    // Over every dialog's widgets.
    bar->GetComponent<platform::Image>()->order =
        static_cast<int>(layout::ThemeNumber("gameScreen.order.focusRing"));
    bar->SetActive(false);
    ring_.emplace_back(bar);
  }
}

void DialogFocus::OnDestroy() {
  std::erase_if(Open(), [this](const platform::Handle<DialogFocus>& h) { return h.get() == this; });
}

std::vector<platform::GameObject*> DialogFocus::Buttons() const {
  std::vector<platform::GameObject*> buttons;
  for (auto* area : object().GetComponentsInChildren<platform::TouchArea>()) {
    platform::GameObject& o = area->object();
    const bool pressable = o.GetComponent<platform::Button>() || o.GetComponent<platform::Toggle>();
    // Dim, the backdrop, can carry a Button of its own, as in the result dialog, but is no stop
    // for the focus.
    if (pressable && o.name() != "Dim" && area->TakesTouches()) buttons.push_back(&o);
  }
  // Reading order: rows from the top, each from the left.
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](platform::GameObject* a, platform::GameObject* b) {
                     const platform::Vec2 pa = CanvasCentre(a), pb = CanvasCentre(b);
                     if (std::abs(pa.y - pb.y) > 8) return pa.y > pb.y;
                     return pa.x < pb.x;
                   });
  return buttons;
}

void DialogFocus::Move(int step) {
  const std::vector<platform::GameObject*> buttons = Buttons();
  if (buttons.empty()) return;
  const auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
  const int n = static_cast<int>(buttons.size());
  // With nothing focused, or a focus no longer listed, a forward step lands on the first button
  // and a backward one on the last: with three buttons, -1 + 1 gives 0, and 0 - 1 gives -1, which
  // the double modulo turns into 2.
  const int from =
      at == buttons.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - buttons.begin());
  focused_ = buttons[static_cast<size_t>(((from + step) % n + n) % n)];
}

void DialogFocus::ShowRing() {
  platform::GameObject* target = focused_.get();
  auto* area = target ? target->GetComponent<platform::TouchArea>() : nullptr;
  const bool shown = area && area->TakesTouches();
  const platform::Vec2 centre = shown ? CanvasCentre(target) : platform::Vec2{};
  const platform::Vec3 origin = object().position();
  // A button of 100 by 40 with a ring width of 4 gives half = {54, 24}: the horizontal bars are
  // 112 long and the vertical ones 52, so the corners close, with a gap of 2 around the button.
  const platform::Vec2 half =
      shown ? area->size * 0.5f + platform::Vec2{ringWidth_, ringWidth_} : platform::Vec2{};
  const platform::Vec2 offsets[4] = {{0, half.y}, {0, -half.y}, {-half.x, 0}, {half.x, 0}};
  for (int side = 0; side < 4; ++side) {
    platform::GameObject* bar = ring_[static_cast<size_t>(side)].get();
    if (!bar) continue;
    bar->SetActive(shown);
    if (!shown) continue;
    const platform::Vec2 at = centre + offsets[side];
    // The bars are children of the dialog, so its own position is taken off the canvas position.
    bar->localPosition = {at.x - origin.x, at.y - origin.y, 0};
    bar->GetComponent<platform::Image>()->size =
        side < 2 ? platform::Vec2{half.x * 2 + ringWidth_, ringWidth_}
                 : platform::Vec2{ringWidth_, half.y * 2 + ringWidth_};
  }
}

void DialogFocus::Update() {
  if (IsTop(this)) {
    for (const platform::KeyEvent& key : engine().input().keys()) {
      if (key.Is("Tab") || key.Is("Down") || key.Is("Right")) Move(1);
      if (key.Is("shift+Tab") || key.Is("Up") || key.Is("Left")) Move(-1);
      if (key.Is("Return") || key.Is("Space") || key.Is("Keypad Enter")) PressByKey(focused_.get());
      if (key.Is("Escape")) {
        for (platform::GameObject* b : Buttons()) {
          if (b->name() == "BackButton" && PressByKey(b)) break;
        }
      }
    }
  }
  ShowRing();
}

void AddDialogFocus(platform::GameObject* dialogRoot) { dialogRoot->AddComponent<DialogFocus>(); }

}  // namespace reversi::game
