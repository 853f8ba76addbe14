/*
 * Shows the match on 64 squares instantiated once and stored flat, row by row. A disc is a child
 * of its square and is looked up there by name, so no list of discs has to be kept in step.
 * Placing and flipping are coroutines that share one counter, raised while a disc is due or
 * moving; the opening and the flip wave wait for it to reach zero. Lookups by row and column
 * return null off the board or before the squares are built, and callers check for that.
 */
#include "game/board_controller.h"

#include <algorithm>
#include <cstdlib>

#include "game/board_touch.h"
#include "game/cut_in_priority_component.h"
#include "game/cut_in_skip.h"
#include "game/fix_effect_controller.h"
#include "game/holders.h"
#include "game/ss6_cut_in.h"
#include "game/tactics_help_manager.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "services/animation_manager.h"
#include "services/sound_manager.h"

namespace reversi::game {

using platform::GameObject;
using platform::Quat;
using platform::Sequence;
using platform::Vec3;

namespace {

// Row 2, column 5 gives 21. The range is not checked here, so callers must do it first: column 8
// of row 0 would land on row 1.
constexpr int Index(int row, int col) { return row * 8 + col; }

bool EffectsOn() { return !Option().IsEffectOff(); }

void PlaySE(int number, Vec3 at) {
  if (services::SoundManager* sound = services::SoundManager::Instance()) sound->PlaySE(number, at);
}

platform::Animator* AnimatorOf(GameObject* stone) {
  return stone ? stone->GetComponent<platform::Animator>() : nullptr;
}

// A stone that is gone or has no animator counts as finished, so a wait on it ends.
bool StoneAnimating(GameObject* stone) {
  platform::Animator* animator = AnimatorOf(stone);
  return animator && animator->GetBool("IsAnimating");
}

// The eight flip directions in the order of the wave, with their turn about y.
struct FlipDirection {
  int rotateY;
  int rowStep;
  int colStep;
};
// Entry i must have rotateY i * 45, because FlipStoneWithEffect finds its entry again by rotateY /
// 45: 225 gives entry 5, one row down and one column right.
constexpr FlipDirection DIRECTIONS[8] = {{0, 0, -1},  {45, -1, -1}, {90, -1, 0}, {135, -1, 1},
                                         {180, 0, 1}, {225, 1, 1},  {270, 1, 0}, {315, 1, -1}};

}  // namespace

float BoardController::SmallCutInHeight(int angleNo) {
  return angleNo == 0 ? 98.29825f : angleNo == 1 ? 112.763115f : 120.0f;
}

void BoardController::Start() { BuildSquares(); }

void BoardController::BuildSquares() {
  // Without the square template built_ stays false, so a later call can still build the board;
  // once built, a second call adds nothing.
  if (built_ || !objLocalPos) return;
  built_ = true;
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      GameObject* square =
          engine().Instantiate(objLocalPos, gameObject(), SquareLocalPosition(row, col));
      if (BoardTouch* touch = square->GetComponentInChildren<BoardTouch>(true)) {
        touch->row = row;
        touch->col = col;
      }
      arrayLocalPos_[Index(row, col)] = square;
      fixControllers_[Index(row, col)] = square->GetComponentInChildren<FixEffectController>(true);
    }
  }
}

// The board is centred on its own origin, and rows run towards negative z. At a boardScale of 0.4,
// row 0, column 0 lies at x -1.4, z 1.4, and row 7, column 7 at x 1.4, z -1.4.
Vec3 BoardController::SquareLocalPosition(int row, int col) const {
  return {(static_cast<float>(col) - 3.5f) * boardScale, 0,
          (3.5f - static_cast<float>(row)) * boardScale};
}

// The range check here also covers Touch, Fix and GetChildStone, which all go through this method
// before they use a square.
GameObject* BoardController::Square(int row, int col) const {
  if (row < 0 || row > 7 || col < 0 || col > 7) return nullptr;
  return arrayLocalPos_[Index(row, col)].get();
}

BoardTouch* BoardController::Touch(int row, int col) const {
  GameObject* square = Square(row, col);
  return square ? square->GetComponentInChildren<BoardTouch>(true) : nullptr;
}

FixEffectController* BoardController::Fix(int row, int col) const {
  return Square(row, col) ? fixControllers_[Index(row, col)].get() : nullptr;
}

GameObject* BoardController::GetChildStone(int row, int col) const {
  GameObject* square = Square(row, col);
  return square ? square->FindChild(STONE_NAME) : nullptr;
}

// Only adds marks: those of an earlier position stay until ClearMobilityEffect. The effect is
// switched on here without asking the hint option, which MobilityEffectOn applies.
void BoardController::SetMobilityEffect(const OptionalPositions& mobilityPositions) {
  if (!mobilityPositions) return;
  for (Position p : *mobilityPositions) {
    if (BoardTouch* touch = Touch(p.row, p.col)) {
      touch->SetIsMobility(true);
      touch->MobilityEffectOn(true);
    }
  }
}

void BoardController::ClearMobilityEffect() {
  for (int i = 0; i < 64; ++i) {
    if (BoardTouch* touch = Touch(i / 8, i % 8)) {
      touch->SetIsMobility(false);
      touch->MobilityEffectOn(false);
    }
  }
}

// Changes only the visible effect. The mobility flag of each square is left as it was, so turning
// hints off does not unmark a legal square.
void BoardController::MobilityEffectOn() {
  const bool hints = !Option().IsHintOff();
  for (int i = 0; i < 64; ++i) {
    if (BoardTouch* touch = Touch(i / 8, i % 8)) touch->MobilityEffectOn(hints);
  }
}

// The mark has the colour opposite to isBlack. Call ClearFlipGuide before showing another guide,
// since emptying the list here only forgets the old marks and does not destroy them.
void BoardController::SetFlipGuide(const PositionList& flipPositions, bool isBlack) {
  const platform::Template& mark = isBlack ? effectGuideWhite : effectGuideBlack;
  guideEffects_.clear();
  if (!mark) return;
  for (Position p : flipPositions) {
    guideEffects_.emplace_back(engine().Instantiate(
        mark, gameObject(), SquareLocalPosition(p.row, p.col) + Vec3{0, 0.1f, 0}));
  }
}

void BoardController::ClearFlipGuide() {
  for (auto& guide : guideEffects_) {
    if (GameObject* o = guide.get()) o->Destroy();
  }
  guideEffects_.clear();
}

void BoardController::FixEffectOn() {
  for (auto& fix : fixControllers_) {
    if (FixEffectController* f = fix.get()) f->FixStoneOn();
  }
}

Sequence BoardController::PutStoneAnimation(int row, int col, bool isBlack, bool playSE) {
  GameObject* square = Square(row, col);
  if (!square || !objStone) co_return;
  // Raised after the early returns, so a call that can place nothing leaves the counter alone.
  ++discSequenceCount_;
  if (BoardTouch* touch = Touch(row, col)) {
    // An occupied square stops taking touches; ShowPositionAtOnce turns the area on again if the
    // square becomes empty.
    if (auto* area = touch->object().GetComponent<platform::TouchArea>()) area->enabled = false;
  }
  GameObject* stone = engine().Instantiate(objStone, square, Vec3{0, 0, 0});
  if (playSE) PlaySE(services::SoundManager::PUT, stone->position());
  if (EffectsOn() && effectPutStone) {
    engine().Instantiate(effectPutStone, square, Vec3{0, 0, 0}, Quat::Euler(270, 0, 0));
  }
  // The stone may be destroyed while this sequence is suspended, so the loop asks the handle again
  // each frame instead of keeping the pointer.
  platform::Handle<GameObject> handle(stone);
  if (platform::Animator* animator = AnimatorOf(stone))
    animator->SetTrigger(isBlack ? "PutBlack" : "PutWhite");
  // The animator gets one frame to act on the trigger before IsAnimating is read; checked at once,
  // the flag could still be false and the wait would end early.
  co_await platform::NextFrame{};
  while (StoneAnimating(handle.get())) co_await platform::NextFrame{};
  --discSequenceCount_;
}

// Waits for every disc in motion, not just those the caller started, because the counter is
// shared.
Sequence BoardController::WaitDiscs() {
  while (discSequenceCount_ > 0) co_await platform::NextFrame{};
}

// White goes on (3,3) and (4,4), black on (3,4) and (4,3). All four drop together and without the
// placing sound.
Sequence BoardController::InitStoneAnimation() {
  StartSequence(PutStoneAnimation(3, 3, false, false));
  StartSequence(PutStoneAnimation(3, 4, true, false));
  StartSequence(PutStoneAnimation(4, 3, true, false));
  StartSequence(PutStoneAnimation(4, 4, false, false));
  co_await WaitDiscs();
}

Sequence BoardController::FlipStoneAnimationWithEffect(int row, int col, PositionList flipPositions,
                                                       bool isBlack) {
  // The list is reduced to the farthest flip in each direction. For a disc at (2,3) that flips
  // (3,3) and (4,3), the distances 1 and 2 both match the step (1,0), so counts[6] becomes 2. A
  // square on none of the eight lines is ignored, and every square up to the farthest one is taken
  // as flipped.
  int counts[8] = {};
  for (Position p : flipPositions) {
    const int dr = p.row - row;
    const int dc = p.col - col;
    const int distance = std::max(std::abs(dr), std::abs(dc));
    for (int d = 0; d < 8; ++d) {
      if (DIRECTIONS[d].rowStep * distance == dr && DIRECTIONS[d].colStep * distance == dc) {
        counts[d] = std::max(counts[d], distance);
      }
    }
  }
  // The records are reset before any flip starts, because each flip writes its delay against
  // waveStart_.
  waveStart_ = engine().time();
  lastFlipDelays_.fill(-1);
  lastWaveCount_ = 0;
  // Directions with a count of zero are called too: they flip nothing but still send out a short
  // wave.
  for (int d = 0; d < 8; ++d)
    FlipStoneWithEffect(row, col, counts[d], DIRECTIONS[d].rotateY, isBlack);
  co_await WaitDiscs();
  // The queue is released only after the last disc has come to rest.
  if (services::AnimationManager* queue = services::AnimationManager::Instance())
    queue->SetIsWaiting(false);
}

void BoardController::FlipStoneWithEffect(int row, int col, int flipCount, int rotateY,
                                          bool isBlack) {
  const bool straight = rotateY % 90 == 0;
  const FlipDirection& dir = DIRECTIONS[rotateY / 45];
  float last = 0;
  for (int k = 1; k <= flipCount; ++k) {
    // Delays follow the real distance, so the flips keep pace with a round wave: the second disc
    // starts after 0.2 seconds on a straight line and after about 0.28 on a diagonal.
    last = straight ? static_cast<float>(k) : static_cast<float>(k) * DIAGONAL;
    StartSequence(FlipStoneAnimation(row + k * dir.rowStep, col + k * dir.colStep, last, isBlack));
  }
  // The particles live until the wave is half a unit beyond the last disc: three straight flips
  // give 3.5 * 0.1 = 0.35 seconds.
  const float lifetime = flipCount > 0 ? (last + 0.5f) * 0.1f : 0.05f;
  GameObject* square = Square(row, col);
  if (!EffectsOn() || !effectFlipWave || !square) return;
  GameObject* point = square->FindChild(WAVE_POINT);
  GameObject* wave = engine().Instantiate(effectFlipWave, point ? point : square, Vec3{0, 0, 0},
                                          Quat::Euler(0, static_cast<float>(rotateY), 90));
  for (auto* particles : wave->GetComponentsInChildren<platform::ParticleSystem>(true)) {
    particles->startLifetime = lifetime;
    particles->Play();
  }
  ++lastWaveCount_;
}

Sequence BoardController::FlipStoneAnimation(int row, int col, float distance, bool isBlack) {
  // Counted before the delay, so that WaitDiscs does not see zero while later discs of the wave
  // have yet to start.
  ++discSequenceCount_;
  co_await platform::Seconds(distance * FLIP_STEP_SECONDS);
  // Index is used directly here, so the range has to be checked before the write; Square makes its
  // own check below.
  if (row >= 0 && row < 8 && col >= 0 && col < 8)
    lastFlipDelays_[Index(row, col)] = engine().time() - waveStart_;
  GameObject* square = Square(row, col);
  GameObject* stone = GetChildStone(row, col);
  platform::Handle<GameObject> handle(stone);
  if (square) PlaySE(services::SoundManager::FLIP, square->position());
  // The trigger is the same for both colours; isBlack only chooses the burst.
  if (platform::Animator* animator = AnimatorOf(stone)) animator->SetTrigger("Flip");
  const platform::Template& burst = isBlack ? effectFlipStoneBlack : effectFlipStoneWhite;
  if (square && EffectsOn() && burst)
    engine().Instantiate(burst, square, Vec3{0, 0, 0}, Quat::Euler(270, 0, 0));
  co_await platform::NextFrame{};
  while (StoneAnimating(handle.get())) co_await platform::NextFrame{};
  --discSequenceCount_;
}

// The lists are taken by value because the coroutine reads them after its first wait, when a
// caller's temporary could be gone. Flags are only set here, so discs marked earlier stay marked,
// and the effects start once all flags are in place.
Sequence BoardController::FixStoneAnimation(OptionalPositions fixBlack,
                                            OptionalPositions fixWhite) {
  co_await platform::Seconds(0.2);
  if (fixBlack) {
    for (Position p : *fixBlack) {
      if (FixEffectController* fix = Fix(p.row, p.col)) fix->IsFixBlack = true;
    }
  }
  if (fixWhite) {
    for (Position p : *fixWhite) {
      if (FixEffectController* fix = Fix(p.row, p.col)) fix->IsFixWhite = true;
    }
  }
  FixEffectOn();
}

// No handles are kept, so the class cannot remove these marks later.
void BoardController::CreateEmphasis(const OptionalPositions& squares) {
  if (!squares || !effectEmphasize) return;
  for (Position p : *squares) {
    engine().Instantiate(effectEmphasize, gameObject(),
                         SquareLocalPosition(p.row, p.col) + Vec3{0, 0.1f, 0});
  }
}

namespace {

int SmallSound(tactics::Situation s) {
  return s == tactics::Situation::NEGATIVE   ? services::SoundManager::TACTICS_SML_NEG
         : s == tactics::Situation::POSITIVE ? services::SoundManager::TACTICS_SML_POS
                                             : services::SoundManager::TACTICS_SML_MID;
}

int LargeSound(tactics::Situation s) {
  return s == tactics::Situation::NEGATIVE   ? services::SoundManager::TACTICS_LAG_NEG
         : s == tactics::Situation::POSITIVE ? services::SoundManager::TACTICS_LAG_POS
                                             : services::SoundManager::TACTICS_LAG_MID;
}

// Either component may be absent; the cut-in then goes on without it.
void RecordTactic(const tactics::CutInInfo& info) {
  if (TacticsListComponent* list = TacticsListComponent::Instance())
    list->Add(info.tactics, info.edge);
  if (TacticsHelpManager* help = TacticsHelpManager::Instance()) help->ToCurrent();
}

}  // namespace

Sequence BoardController::CutInSmallAnimation(int row, int col, tactics::CutInInfo info) {
  GameObject* square = Square(row, col);
  if (!square) co_return;
  cut_in_skip::Begin();
  if (const platform::Camera* camera = platform::Camera::Main()) {
    const Vec3 screen = camera->WorldToScreenPoint(square->position());
    platform::Vec2 at = platform::ScreenToCanvas({screen.x, screen.y});
    at.y += SmallCutInHeight(Option().AngleNo()) * SS6CutInSmall::LAYER_SCALE;
    // Both languages' badges are placed, because the language is read only after the emphasis wait
    // and may have changed by then.
    for (SS6CutInSmall* cutIn : {smallTacticsJp.get(), smallTacticsEn.get()}) {
      if (cutIn) cutIn->object().localPosition = {at.x, at.y, 0};
    }
  }
  if (info.emphasize && !info.emphasize->empty()) {
    CreateEmphasis(info.emphasize);
    co_await cut_in_skip::Wait(1.0);
  }
  PlaySE(SmallSound(info.situation), square->position());
  RecordTactic(info);
  SS6CutInSmall* cutIn =
      Option().IsLanguageJapanese() ? smallTacticsJp.get() : smallTacticsEn.get();
  if (!cutIn) co_return;
  // Beside a square near the edge the badge is moved in, so that its whole
  // name stays on the screen.
  constexpr float MARGIN = 8;
  const float reach =
      platform::kReferenceCanvas.x / 2 - MARGIN - cutIn->BadgeHalfWidth(info.tactics, info.edge);
  float& x = cutIn->object().localPosition.x;
  // With half a canvas of 400 and half a badge of 150, reach is 400 - 8 - 150 = 242, and x is held
  // between -242 and 242. A badge too wide to fit gives a reach of zero or less and keeps its x,
  // since std::clamp needs its lower bound not to exceed the upper.
  if (reach > 0) x = std::clamp(x, -reach, reach);
  co_await cutIn->Display(info.tactics, info.edge);
}

// Runs like the small cut-in but belongs to no square: nothing is positioned, the sound comes from
// the board object, and the emphasis is held for 2 seconds instead of 1.
Sequence BoardController::CutInLargeAnimation(tactics::CutInInfo info) {
  cut_in_skip::Begin();
  if (info.emphasize && !info.emphasize->empty()) {
    CreateEmphasis(info.emphasize);
    co_await cut_in_skip::Wait(2.0);
  }
  PlaySE(LargeSound(info.situation), object().position());
  RecordTactic(info);
  SS6CutInLarge* cutIn =
      Option().IsLanguageJapanese() ? largeTacticsJp.get() : largeTacticsEn.get();
  if (cutIn) co_await cutIn->Display(info.tactics, info.edge);
}

}  // namespace reversi::game
