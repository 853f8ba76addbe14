/*
 * Runs the window through a cycle of states: HIDE, INIT, ACTIVE, SWEEP and back to HIDE.
 * ShowWindow starts a slide and sets the moving state, the slide sets isWindowOn_ on arrival, and
 * Update then settles the state. The page follows the cursor of the history in
 * TacticsListComponent, which ToNext and ToPrevious move. A page turn makes a new centre panel and
 * keeps the old one as its neighbour, after which the arrows are matched to the cursor.
 */
#include "game/tactics_help_manager.h"

#include <algorithm>

#include "game/holders.h"
#include "game/tactics_text_panel.h"
#include "platform/anim2d.h"
#include "platform/log.h"

namespace reversi::game {

using platform::GameObject;
using platform::Handle;

// An arrow shows only where there is a page to turn to.
void SpinArrow::Enable(bool) {
  enabled_ = true;
  object().SetActive(true);
}

void SpinArrow::Disable(bool) {
  enabled_ = false;
  object().SetActive(false);
}

void TacticsHelpManager::Awake() {
  scroll_ = object().GetComponent<platform::ScrollView>();
  state_ = State::ACTIVE;
  isWindowOn_ = true;
  isTextOn_ = false;
  // State and isWindowOn_ change together, because Update reads a difference between them as the
  // end of a slide.
  if (Option().IsEffectOff()) {
    state_ = State::HIDE;
    isWindowOn_ = false;
  }
}

void TacticsHelpManager::Start() {
  if (state_ == State::ACTIVE) PlaceWindow(showY);
  if (state_ == State::HIDE) PlaceWindow(hideY);
  SetButtonInteractable();
}

void TacticsHelpManager::PlaceWindow(float y) {
  if (GameObject* window = helpWindow.get()) window->localPosition = {0, y, 0};
}

void TacticsHelpManager::Update() {
  // The panels are destroyed only after the slide out has ended, so the text stays in the window
  // while it moves.
  if (state_ == State::SWEEP && !isWindowOn_) {
    state_ = State::HIDE;
    if (isTextOn_) DestroyTactics();
  }
  if (state_ == State::INIT && isWindowOn_) state_ = State::ACTIVE;
}

tactics::TacticsList* TacticsHelpManager::History() const {
  TacticsListComponent* list = TacticsListComponent::Instance();
  return list ? &list->list : nullptr;
}

void TacticsHelpManager::OnHelp() { ShowWindow(!Option().IsEffectOff()); }

// The first call changes ACTIVE to SWEEP, so the second test cannot undo it. During a slide
// neither test matches and the press has no effect.
void TacticsHelpManager::ToggleWindow() {
  if (state_ == State::ACTIVE) ShowWindow(false);
  if (state_ == State::HIDE) ShowWindow(true);
}

void TacticsHelpManager::ShowWindow(bool show) {
  if (state_ == State::ACTIVE && !show) {
    StartSequence(HelpWindowOn(false));
    state_ = State::SWEEP;
  } else if (state_ == State::HIDE && show) {
    SetButtonInteractable();
    StartSequence(HelpWindowOn(true));
    state_ = State::INIT;
    // The panel is made as the slide begins, so the text comes in with the window.
    if (tactics::TacticsList* history = History(); history && !history->isNullIndex())
      DisplayTactics();
  }
}

platform::Sequence TacticsHelpManager::HelpWindowOn(bool isOn) {
  const float from = isOn ? hideY : showY;
  const float to = isOn ? showY : hideY;
  double t = 0;
  // The small margin spares an extra frame when the summed frame times fall just short of 0.2
  // seconds. At t = 0.1, k is 0.5 and the window is halfway.
  while (t < SLIDE_SECONDS - 1e-9) {
    const float k = std::clamp(static_cast<float>(t / SLIDE_SECONDS), 0.0f, 1.0f);
    PlaceWindow(from + k * (to - from));
    co_await platform::NextFrame{};
    t += engine().deltaTime();
  }
  // The loop can stop short of the end, so the exact place is set here. The flag comes last
  // because Update takes it as the arrival.
  PlaceWindow(to);
  isWindowOn_ = isOn;
}

GameObject* TacticsHelpManager::MakePanel(const tactics::TacticsList::TacticsInfo& info, float x) {
  if (!objTactics) return nullptr;
  GameObject* panel = engine().Instantiate(objTactics, gameObject(), platform::Vec3{x, 0, 0});
  if (auto* text = panel->GetComponent<TacticsTextPanel>()) text->SetTacticsText(info);
  return panel;
}

void TacticsHelpManager::DestroyPanel(Handle<GameObject>& panel) {
  if (GameObject* o = panel.get()) o->Destroy();
  panel.reset();
}

// Overwrites currentTransform_ without destroying an older panel, so it must be called only while
// no text is on.
void TacticsHelpManager::DisplayTactics() {
  tactics::TacticsList* history = History();
  if (!history || history->isNullIndex()) return;
  beforeTactics_ = history->GetCurrentTacticsInfo();
  currentTransform_ = MakePanel(beforeTactics_, 0);
  if (platform::ScrollView* s = scroll_.get()) s->content = currentTransform_.get();
  isTextOn_ = currentTransform_.get() != nullptr;
}

void TacticsHelpManager::DestroyTactics() {
  DestroyPanel(currentTransform_);
  DestroyPanel(previousTransform_);
  DestroyPanel(nextTransform_);
  if (platform::ScrollView* s = scroll_.get()) s->content = nullptr;
  isTextOn_ = false;
}

void TacticsHelpManager::ToCurrent() {
  if (state_ == State::HIDE) return;
  tactics::TacticsList* history = History();
  if (!history || history->isNullIndex()) return;
  if (!isTextOn_) {
    DisplayTactics();
    SetButtonInteractable();
    return;
  }
  // The entry is the one already followed, so the panels are left alone.
  if (history->GetCurrentTacticsInfo() == beforeTactics_) return;
  beforeTactics_ = history->GetCurrentTacticsInfo();
  // Both neighbours go before the centre handle is copied. In the other order the panel just moved
  // aside would be destroyed, and the older one would stay with no handle to it.
  DestroyPanel(nextTransform_);
  DestroyPanel(previousTransform_);
  previousTransform_ = currentTransform_;
  if (GameObject* previous = previousTransform_.get()) previous->localPosition.x = -width;
  currentTransform_ = MakePanel(beforeTactics_, 0);
  if (platform::ScrollView* s = scroll_.get()) s->content = currentTransform_.get();
  SetButtonInteractable();
}

// Panels are destroyed even when the window is hidden, as they show entries of the old history. A
// hidden window gets its text from ShowWindow when it next opens.
void TacticsHelpManager::Refresh() {
  DestroyTactics();
  if (state_ == State::HIDE) return;
  DisplayTactics();
  SetButtonInteractable();
}

void TacticsHelpManager::ToNext() {
  tactics::TacticsList* history = History();
  if (!history || !history->nextEnable() || !isTextOn_) return;
  DestroyPanel(nextTransform_);
  DestroyPanel(previousTransform_);
  previousTransform_ = currentTransform_;
  if (GameObject* previous = previousTransform_.get()) previous->localPosition.x = -width;
  history->nextIndex();
  // The new panel is made at x = 0, so the offset left by a drag does not carry over to the next
  // page.
  currentTransform_ = MakePanel(history->GetCurrentTacticsInfo(), 0);
  if (platform::ScrollView* s = scroll_.get()) s->content = currentTransform_.get();
  SetButtonInteractable();
}

void TacticsHelpManager::ToPrevious() {
  tactics::TacticsList* history = History();
  if (!history || !history->previousEnable() || !isTextOn_) return;
  DestroyPanel(previousTransform_);
  DestroyPanel(nextTransform_);
  // The mirror of ToNext: the centre panel becomes the right neighbour, at x = width.
  nextTransform_ = currentTransform_;
  if (GameObject* next = nextTransform_.get()) next->localPosition.x = width;
  history->previousIndex();
  currentTransform_ = MakePanel(history->GetCurrentTacticsInfo(), 0);
  if (platform::ScrollView* s = scroll_.get()) s->content = currentTransform_.get();
  SetButtonInteractable();
}

// Must follow each change of the cursor or the history. Without a history both arrows are hidden.
void TacticsHelpManager::SetButtonInteractable() {
  tactics::TacticsList* history = History();
  const bool next = history && history->nextEnable();
  const bool previous = history && history->previousEnable();
  if (SpinArrow* arrow = nextButton.get()) next ? arrow->Enable(false) : arrow->Disable(false);
  if (SpinArrow* arrow = previousButton.get())
    previous ? arrow->Enable(true) : arrow->Disable(true);
}

void TacticsHelpManager::DragBegin() {
  tactics::TacticsList* history = History();
  GameObject* current = currentTransform_.get();
  if (!history || !current) return;
  // Earlier neighbours go first, so that repeated drags never pile up panels.
  DestroyPanel(previousTransform_);
  DestroyPanel(nextTransform_);
  if (history->previousEnable()) {
    // Neighbours are placed from the centre panel's present x, which may already be off 0: at x =
    // 20 with a width of 300 they go to -280 and 320.
    previousTransform_ =
        MakePanel(history->GetPreviousTacticsInfo(), current->localPosition.x - width);
  }
  if (history->nextEnable()) {
    nextTransform_ = MakePanel(history->GetNextTacticsInfo(), current->localPosition.x + width);
  }
}

void TacticsHelpManager::Dragging(const platform::PointerEvent& data) {
  // Holds the latest event's movement, not the whole distance, so a long drag that ends slowly
  // turns no page.
  dragVelocity_ = data.delta.x;
  GameObject* current = currentTransform_.get();
  if (!current) return;
  if (GameObject* previous = previousTransform_.get())
    previous->localPosition.x = current->localPosition.x - width;
  if (GameObject* next = nextTransform_.get())
    next->localPosition.x = current->localPosition.x + width;
}

void TacticsHelpManager::DragEnd() {
  // The side views take their panels before a page turn, because ToNext and ToPrevious destroy or
  // replace the neighbours.
  if (platform::ScrollView* left = leftScroll.get()) left->content = previousTransform_.get();
  if (platform::ScrollView* right = rightScroll.get()) right->content = nextTransform_.get();
  // Moving left is negative and leads to the next page. With a minFlick of 10, -12 turns the page
  // and -10 does not; without a neighbour on that side nothing turns.
  if (dragVelocity_ < -minFlick && nextTransform_) {
    ToNext();
  } else if (dragVelocity_ > minFlick && previousTransform_) {
    ToPrevious();
  }
}

void TacticsHelpManager::IgnoreRaycaster(bool ignoreRaycast) {
  if (platform::TouchLayer* layer = raycaster.get()) layer->takesTouches = !ignoreRaycast;
}

TacticsTextPanel* TacticsHelpManager::current() const {
  GameObject* panel = currentTransform_.get();
  return panel ? panel->GetComponent<TacticsTextPanel>() : nullptr;
}

void TacticsManager::Start() {
  TacticsListComponent* list = TacticsListComponent::Instance();
  if (!list) return;
  const auto lastThree = list->list.LastThree();
  if (!lastThree) {
    platform::Log::Info("なし");
    return;
  }
  // Stops at the shorter of the two lists, so panels beyond the entries are left untouched.
  for (size_t i = 0; i < lastThree->size() && i < tacticsTexts.size(); ++i) {
    if (TacticsTextPanel* panel = tacticsTexts[i].get()) panel->SetTacticsText((*lastThree)[i]);
  }
}

}  // namespace reversi::game
