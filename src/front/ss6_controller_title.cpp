/*
 * Shows, hides and animates one title part through the animation root found in Awake. Either of
 * two flags, isRootHidden or isForceHide, is enough to hide it, and Update applies them every
 * frame. isAnimating tells the title manager when to move on: LogoAnimationPlay and ScaleIn raise
 * it, and the end of the play or of the growth lowers it.
 */
#include "front/ss6_controller_title.h"

#include "front/ss6_button_title.h"
#include "screens/ss6_button.h"

namespace reversi::front {

namespace {
// The part's scale on the successive frames of its growth; touches from the last.
constexpr float kGrowth[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
}  // namespace

void SS6ControllerTitle::Awake() {
  root = object().GetComponentInChildren<platform::AnimationRoot>(true);
  button = object().GetComponent<SS6ButtonTitle>();
}

void SS6ControllerTitle::Start() {
  // A Show that came before Start has already cleared isStartFrame, so a part that was shown early
  // is not hidden again.
  if (isStartFrame) isRootHidden = true;
  isStartFrame = false;
  Update();
}

void SS6ControllerTitle::Update() {
  if (root) root->Hide(IsHidden());
}

void SS6ControllerTitle::Show() {
  isStartFrame = false;
  isRootHidden = false;
  Update();
}

void SS6ControllerTitle::LogoAnimationPlay() {
  Show();
  isAnimating = true;
  if (!root) return;
  platform::Handle<SS6ControllerTitle> self(this);
  root->onPlayEnd = [self](platform::AnimationRoot&) {
    if (SS6ControllerTitle* c = self.get()) c->isAnimating = false;
  };
  // If the animation cannot be played, no end will be reported, so the flag is lowered here to
  // keep the title from waiting for it.
  if (!root->Play(LOGO_BEGIN)) isAnimating = false;
}

void SS6ControllerTitle::RogoAnimationRepeat() {
  Show();
  if (!root) return;
  // Drops the opening's callback, so the repeated animation cannot change isAnimating.
  root->onPlayEnd = nullptr;
  root->Play(LOGO_REPEAT, 0);
}

void SS6ControllerTitle::ScaleIn(bool isLargeButton, bool isLongButton) {
  isAnimating = true;
  Show();
  if (root && root->data) {
    // Long takes precedence over large when both are set.
    const int rest = isLongButton    ? screens::SS6Button::RELEASE_LONG
                     : isLargeButton ? screens::SS6Button::RELEASE_L
                                     : screens::SS6Button::RELEASE_S;
    if (rest < root->AnimationCount()) {
      // Frames count from 0, so an animation of 20 frames is held at frame 19, the end of the
      // release.
      root->Play(rest, 1, root->data->animations[static_cast<size_t>(rest)].frames - 1);
      root->Stop();
    }
  }
  StartSequence(Grow());
}

platform::Sequence SS6ControllerTitle::Grow() {
  // Sets 0 to 0.8 over five frames; the last entry is left to the lines below, where full size and
  // touch come together in the sixth.
  for (size_t i = 0; i + 1 < std::size(kGrowth); ++i) {
    object().localScale = {kGrowth[i], kGrowth[i], 1};
    co_await platform::NextFrame{};
  }
  object().localScale = {1, 1, 1};
  if (button) button->SetInteractable(true);
  isAnimating = false;
}

}  // namespace reversi::front
