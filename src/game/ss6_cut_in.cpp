/*
 * Plays the cut-in for a tactic: Display runs an entrance animation, holds it for half a second
 * and runs an exit, and a skip request cuts this short. Update sets the visibility every frame
 * from isForceHide_ and the chosen language. A cut-in of the other language therefore runs through
 * the same steps unseen. The subclasses supply the number that selects the animations.
 */
#include "game/ss6_cut_in.h"

#include <string>

#include "game/cut_in_skip.h"
#include "game/holders.h"
#include "platform/log.h"

namespace reversi::game {

using platform::AnimationRoot;

void SS6CutIn::Awake() { cutin_ = object().GetComponentInChildren<AnimationRoot>(true); }

void SS6CutIn::Update() {
  AnimationRoot* root = cutin_.get();
  if (!root) return;
  // Hides the part on its first frame, unless Display has already run and cleared the flag; a
  // cut-in that has begun is thus not hidden again.
  if (isStartFrame_) {
    isStartFrame_ = false;
    isForceHide_ = true;
    root->Hide(true);
    return;
  }
  const bool japanese = Option().IsLanguageJapanese();
  root->Hide(isForceHide_ || japanese != isJp);
}

platform::Sequence SS6CutIn::Display(tactics::Tactics tactics, tactics::Edge edge) {
  AnimationRoot* root = cutin_.get();
  if (!root) co_return;
  const int n = CutInID(tactics, edge);
  root->onPlayEnd = [this](AnimationRoot&) { AnimationEnd(); };
  isStartFrame_ = false;
  // Each number owns two neighbouring animations: 15 enters with 30 and leaves with 31.
  const bool started = root->Play(2 * n);
  isForceHide_ = false;
  root->Hide(Option().IsLanguageJapanese() != isJp);
  // If the entrance does not start there is no end to wait for, but the pause and the exit still
  // follow.
  if (started) {
    isAnimating_ = true;
    while (isAnimating_ && !cut_in_skip::Requested()) co_await platform::NextFrame{};
  }
  co_await cut_in_skip::Wait(0.5);
  // The skip is tested first, so a skipped cut-in vanishes without starting its exit animation.
  if (cut_in_skip::Requested() || !root->Play(2 * n + 1)) {
    root->Hide(true);
    isForceHide_ = true;
    co_return;
  }
  isAnimating_ = true;
  while (isAnimating_ && !cut_in_skip::Requested()) co_await platform::NextFrame{};
  isForceHide_ = true;
  root->Hide(true);
}

// BadgeHalfWidth builds a part name from the same number, so a changed value must match both the
// animations and the plate names. Edges other than WING and BOMB share 0 with the tactics not
// listed.
int SS6CutInSmall::GetCutInID(tactics::Tactics tactics, tactics::Edge edge) {
  switch (tactics) {
    case tactics::Tactics::ONE:
      return 20;
    case tactics::Tactics::DUMPLING:
      return 16;
    case tactics::Tactics::DIVIDE:
      return 15;
    case tactics::Tactics::WALL:
      return 12;
    case tactics::Tactics::BREAK:
      return 8;
    case tactics::Tactics::PULL:
      return 21;
    case tactics::Tactics::MIDDLE:
      return 9;
    case tactics::Tactics::PUT_A:
      return 6;
    case tactics::Tactics::PUT_B:
      return 7;
    case tactics::Tactics::PUT_C:
      return 10;
    case tactics::Tactics::FOLLOW:
      return 18;
    case tactics::Tactics::COUNTER:
      return 14;
    case tactics::Tactics::RASP:
      return 22;
    case tactics::Tactics::MARGIN:
      return 5;
    case tactics::Tactics::SPECIFY:
      return 11;
    case tactics::Tactics::EVEN:
      return 17;
    case tactics::Tactics::LAST:
      return 19;
    case tactics::Tactics::ATTACK_C:
      return 13;
    case tactics::Tactics::TWIN:
      return 2;
    case tactics::Tactics::PUT_X:
      return 3;
    case tactics::Tactics::EDGE:
      return edge == tactics::Edge::WING ? 4 : edge == tactics::Edge::BOMB ? 1 : 0;
    default:
      return 0;
  }
}

// Finds the plate by name: WALL gives 12 and so "n12_plate", and half of that part's width is
// returned. Without data or a matching part the result is 0.
float SS6CutInSmall::BadgeHalfWidth(tactics::Tactics tactics, tactics::Edge edge) const {
  const AnimationRoot* r = root();
  if (!r || !r->data) return 0;
  std::string plate = "n";
  plate += std::to_string(GetCutInID(tactics, edge));
  plate += "_plate";
  for (const auto& part : r->data->parts) {
    if (part.name == plate) return part.size.x / 2;
  }
  return 0;
}

int SS6CutInLarge::GetCutInID(tactics::Tactics tactics, tactics::Edge edge) {
  platform::Log::Info("Tactics: " + std::string(tactics::TacticsName(tactics)) +
                      ", Edge: " + std::string(tactics::EdgeName(edge)));
  switch (tactics) {
    case tactics::Tactics::ATTACK_WING:
      return 1;
    case tactics::Tactics::CORNER:
      return 2;
    case tactics::Tactics::LINE:
      return 3;
    case tactics::Tactics::EDGE:
      // Every edge but MOUNT gets 5, the number that unlisted tactics get too.
      return edge == tactics::Edge::MOUNT ? 4 : 5;
    case tactics::Tactics::STONER:
      return 6;
    default:
      return 5;
  }
}

}  // namespace reversi::game
