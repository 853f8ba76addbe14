/*
 * Turns an evaluation into a standing and plays the badge for it: 0 to 90 brings it in, 91 to 180
 * loops, 181 to 188 takes it out. SetSituation plays the old badge out before the new one comes
 * in, while SetSituationHide and Restore change the standing at once. Both language roots are
 * given the same animation, and Update chooses which of them is visible.
 */
#include "game/ss6_situation.h"

#include "game/holders.h"

namespace reversi::game {

using platform::AnimationRoot;

void SS6Situation::Start() { Show(situation_ != Standing::EVEN); }

void SS6Situation::Show(bool shown) {
  shown_ = shown;
  Update();
}

void SS6Situation::Update() {
  const bool japanese = Option().IsLanguageJapanese();
  if (AnimationRoot* root = rootJp.get()) root->Hide(!(shown_ && japanese));
  if (AnimationRoot* root = rootEn.get()) root->Hide(!(shown_ && !japanese));
}

AnimationRoot* SS6Situation::shownRoot() const {
  if (!shown_) return nullptr;
  return Option().IsLanguageJapanese() ? rootJp.get() : rootEn.get();
}

SS6Situation::Standing SS6Situation::StateOf(float evaluation) const {
  if (evaluation > upperEval) return Standing::LOSE;
  if (evaluation < lowerEval) return Standing::WIN;
  return Standing::EVEN;
}

platform::Sequence SS6Situation::SetSituation(float evaluation) {
  if (Option().IsEffectOff()) {
    SetSituationHide(evaluation);
    co_return;
  }
  const Standing next = StateOf(evaluation);
  if (next == situation_) co_return;
  if (situation_ != Standing::EVEN) {
    EndEffect(situation_ == Standing::WIN);
    isAnimating_ = true;
    while (isAnimating_) co_await platform::NextFrame{};
  }
  situation_ = next;
  if (situation_ != Standing::EVEN) {
    Show(true);
    StartEffect(situation_ == Standing::WIN);
  }
  co_await platform::NextFrame{};
}

// Leaves shown_ as it is, so a caller that wants the badge's visibility to follow must call Show
// itself, as Restore does.
void SS6Situation::SetSituationHide(float evaluation) {
  const Standing next = StateOf(evaluation);
  if (next == situation_) return;
  situation_ = next;
  if (situation_ != Standing::EVEN) StartEffect(situation_ == Standing::WIN);
}

void SS6Situation::Restore(float evaluation) {
  SetSituationHide(evaluation);
  Show(situation_ != Standing::EVEN && !Option().IsEffectOff());
}

void SS6Situation::SetHide(bool hide) {
  if (!Setting().IsAIMode() || situation_ == Standing::EVEN) return;
  Show(!hide);
}

void SS6Situation::StartEffect(bool isWin) {
  const int animation = isWin ? WIN : LOSE;
  for (AnimationRoot* root : {rootJp.get(), rootEn.get()}) {
    if (!root) continue;
    // The animation number is captured by value because the local is gone when the handler runs.
    root->onPlayEnd = [animation](AnimationRoot& r) {
      r.onPlayEnd = nullptr;
      r.PlayRange(animation, 0, "_start", 91, "_start", 180);
    };
    root->PlayRange(animation, 1, "_start", 0, "_start", 90);
  }
}

void SS6Situation::EndEffect(bool isWon) {
  bool playing = false;
  for (AnimationRoot* root : {rootJp.get(), rootEn.get()}) {
    if (!root) continue;
    root->onPlayEnd = [this](AnimationRoot& r) {
      r.onPlayEnd = nullptr;
      Show(false);
      isAnimating_ = false;
    };
    if (root->PlayRange(isWon ? WIN : LOSE, 1, "_start", 181, "_start", 188)) {
      playing = true;
    } else {
      // Without a range to play, the handler must go, or the end of some later animation would
      // hide the badge.
      root->onPlayEnd = nullptr;
    }
  }
  if (!playing) {
    Show(false);
    isAnimating_ = false;
  }
}

}  // namespace reversi::game
