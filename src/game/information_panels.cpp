/*
 * Plays the game screen's animated panels as coroutines: each Display starts the parts' animations
 * and shows them, then waits frame by frame on isAnimating_ or for a set time. An animation's end
 * callback clears that flag, so it must be registered before the wait. Display shows the texts
 * only by lifting isTextForceHide, which the per-frame Update combines with the language option;
 * the other parts are shown and hidden directly.
 */
#include "game/information_panels.h"

#include "game/holders.h"
#include "services/sound_manager.h"
#include "services/texts.h"

namespace reversi::game {

using platform::AnimationRoot;
using platform::Sequence;

namespace {

// An empty handle is skipped, so a panel may lack a part.
void ShowPanel(const RootHandle& root, bool on) {
  if (AnimationRoot* r = root.get()) r->Hide(!on);
}

void PlayOnce(const RootHandle& root, int animation) {
  if (AnimationRoot* r = root.get()) r->Play(animation);
}

}  // namespace

void TextPanel::Update() {
  const bool japanese = Option().IsLanguageJapanese();
  ShowPanel(textJp, japanese && !isTextForceHide);
  ShowPanel(textEn, !japanese && !isTextForceHide);
}

// Display plays both texts whatever the language, so the first end to arrive from either clears
// the flag. Assigning replaces the earlier callback, so every Display may call this again.
void TextPanel::WatchTextEnd() {
  for (const RootHandle* text : {&textJp, &textEn}) {
    if (AnimationRoot* r = text->get())
      r->onPlayEnd = [this](AnimationRoot&) { isAnimating_ = false; };
  }
}

void SS6InformationStart::Start() {
  isTextForceHide = true;
  ShowPanel(effect, false);
  ShowPanel(back, false);
  // Applies the hiding at once rather than at the next frame's Update.
  TextPanel::Update();
}

Sequence SS6InformationStart::Display() {
  WatchTextEnd();
  PlayOnce(textJp, IN);
  PlayOnce(textEn, IN);
  PlayOnce(effect, IN);
  PlayOnce(back, 3);
  ShowPanel(effect, true);
  ShowPanel(back, true);
  isTextForceHide = false;
  isAnimating_ = true;
  while (isAnimating_) co_await platform::NextFrame{};
  co_await platform::Seconds(1.5);
  PlayOnce(textJp, OUT);
  PlayOnce(textEn, OUT);
  PlayOnce(effect, OUT);
  PlayOnce(back, 4);
  // The end of IN cleared the flag; without raising it again the wait for OUT would finish
  // immediately.
  isAnimating_ = true;
  while (isAnimating_) co_await platform::NextFrame{};
}

void SS6InformationPass::Start() {
  isTextForceHide = true;
  ShowPanel(back, false);
  Update();
}

const std::string& SS6InformationPass::WhoText(Passer passer, bool japanese) {
  switch (passer) {
    case Passer::PERSON:
      return services::Texts("game.pass.person").In(japanese);
    case Passer::COMPUTER:
      return services::Texts("game.pass.computer").In(japanese);
    case Passer::BLACK:
      return services::Texts("game.pass.black").In(japanese);
    // WHITE leaves the switch for the return below, which gives every path a value.
    case Passer::WHITE:
      break;
  }
  return services::Texts("game.pass.white").In(japanese);
}

void SS6InformationPass::Update() {
  TextPanel::Update();
  if (platform::Text* line = who.get()) {
    line->enabled = !isTextForceHide;
    line->text = WhoText(passer_, Option().IsLanguageJapanese());
  }
}

Sequence SS6InformationPass::Display(Passer passer) {
  passer_ = passer;
  isAnimating_ = true;
  WatchTextEnd();
  PlayOnce(textJp, DISPLAY);
  PlayOnce(textEn, DISPLAY);
  PlayOnce(back, 2);
  isTextForceHide = false;
  ShowPanel(back, true);
  if (services::SoundManager* sound = services::SoundManager::Instance())
    sound->PlaySE(services::SoundManager::PASS, object().position());
  co_await platform::NextFrame{};
  while (isAnimating_) co_await platform::NextFrame{};
  isTextForceHide = true;
}

void SS6InformationEnd::Hide() {
  isTextForceHide = true;
  for (const RootHandle* part : {&effect1, &effect2, &effect3, &back}) ShowPanel(*part, false);
  TextPanel::Update();
}

Sequence SS6InformationEnd::Display(float delay) {
  for (const RootHandle* part : {&textJp, &textEn, &effect1, &effect2, &effect3, &back})
    PlayOnce(*part, DISPLAY);
  isTextForceHide = false;
  for (const RootHandle* part : {&effect1, &effect2, &effect3, &back}) ShowPanel(*part, true);
  // Waits for the given time only, not for the animations; the panel stays on until Hide.
  co_await platform::Seconds(delay);
}

void SS6Information::Start() { ShowPanel(ssRoot, false); }

Sequence SS6Information::EffectOn() {
  AnimationRoot* root = ssRoot.get();
  if (!root) co_return;
  root->onPlayEnd = [this](AnimationRoot&) { isAnimating_ = false; };
  // Play's result seeds the flag: when it is false, the wait below is skipped.
  isAnimating_ = root->Play(FADE_IN);
  root->Hide(false);
  while (isAnimating_) co_await platform::NextFrame{};
}

Sequence SS6Information::EffectOff() {
  AnimationRoot* root = ssRoot.get();
  if (!root) co_return;
  root->onPlayEnd = [this](AnimationRoot&) { isAnimating_ = false; };
  isAnimating_ = root->Play(FADE_OUT);
  while (isAnimating_) co_await platform::NextFrame{};
  root->Hide(true);
}

}  // namespace reversi::game
