/*
 * Moves a dialog's panel along x with sequences that resume once per frame. Start either puts the
 * panel in place at once, when the retry flag is set, or begins the slide in; SlideOutUnload runs
 * the way back, then uncovers the title and destroys the scene object.
 */
#include "screens/slide_in_out.h"

#include <algorithm>

#include "holders/flg_retry.h"
#include "platform/engine.h"
#include "screens/covered_screen.h"

namespace reversi::screens {

using platform::Sequence;

void SlideInOut::Start() {
  holders::FlgRetry* retry = holders::FlgRetry::Instance();
  if (retry->flgRetry) {
    // Cleared here so that only one dialog skips its slide and the next one slides in as usual.
    retry->flgRetry = false;
    if (slide) slide->localPosition = {0, 0, 0};
    return;
  }
  // Off to the right until the slide begins, so that the panel never shows in place first.
  if (slide) slide->localPosition = {DISTANCE, 0, 0};
  StartSequence(SlideInAfterAFrame());
}

Sequence SlideInOut::SlideInAfterAFrame() {
  co_await platform::NextFrame{};
  Sequence in = SlideIn();
  co_await in;
}

Sequence SlideInOut::Slide(float fromX, float toX) {
  double elapsed = 0;
  while (elapsed < SECONDS - 1e-9) {
    // Time is added before the move, so the first step already leaves fromX: sliding in at 0.05
    // seconds a frame, x goes 900, 600, 300, 0.
    elapsed += engine().deltaTime();
    // A long frame can pass SECONDS; the clamp keeps the panel from overshooting toX.
    float t = static_cast<float>(std::clamp(elapsed / SECONDS, 0.0, 1.0));
    if (slide) slide->localPosition = {fromX + (toX - fromX) * t, 0, 0};
    co_await platform::NextFrame{};
  }
  if (slide) slide->localPosition = {toX, 0, 0};
}

Sequence SlideInOut::SlideIn() { return Slide(DISTANCE, 0); }
Sequence SlideInOut::SlideOut() { return Slide(0, DISTANCE); }

Sequence SlideInOut::SlideOutAndRemove() {
  Sequence out = SlideOut();
  co_await out;
  UncoverIfPresent(CoveredScreen::Kind::TITLE);
  if (scene) scene->Destroy();
}

platform::SequenceHandle SlideInOut::SlideOutUnload() { return StartSequence(SlideOutAndRemove()); }

}  // namespace reversi::screens
