#pragma once
// The tactics help window: slides in and out with the effects option, shows
// the tactic at the history's cursor with its neighbours beside it, and
// pages by the two arrows or by flicking the text sideways. At most three
// panels exist at once; they are made from the template on demand.
#include "game/tactics_list_component.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "services/singleton.h"

namespace reversi::game {

class TacticsTextPanel;

// An arrow of the help window: hidden while there is no page in its direction.
class SpinArrow : public platform::Component {
 public:
  void Enable(bool isLeft);
  void Disable(bool isLeft);
  bool isEnabled() const { return enabled_; }

 private:
  bool enabled_ = false;
};

class TacticsHelpManager : public services::SingletonComponent<TacticsHelpManager> {
 public:
  enum class State { NONE = 0, HIDE = 1, INIT = 2, ACTIVE = 3, SWEEP = 4 };
  static constexpr double SLIDE_SECONDS = 0.2;

  platform::Template objTactics;
  platform::Handle<platform::GameObject> helpWindow;
  platform::Handle<platform::TouchLayer> raycaster;
  platform::Handle<SpinArrow> nextButton;
  platform::Handle<SpinArrow> previousButton;
  platform::Handle<platform::ScrollView> leftScroll;
  platform::Handle<platform::ScrollView> rightScroll;
  // Given by the help window's layout: the window's places, shown and
  // hidden, the least drag speed that turns a page, the pages' distance.
  float showY{};
  float hideY{};
  float minFlick{};
  float width{};

  void Awake() override;
  void Start() override;
  void Update() override;

  // The effects option decides: shown with effects on, hidden with them off.
  void OnHelp();
  // The help button: shows the hidden window, hides the shown one.
  void ToggleWindow();
  void ToCurrent();
  // The history was rebuilt (a take-back): the pages shown again from it.
  void Refresh();
  void ToNext();
  void ToPrevious();
  void DragBegin();
  void Dragging(const platform::PointerEvent& data);
  void DragEnd();
  void IgnoreRaycaster(bool ignoreRaycast);
  platform::Sequence HelpWindowOn(bool isOn);

  State state() const { return state_; }
  bool isWindowOn() const { return isWindowOn_; }
  bool isTextOn() const { return isTextOn_; }
  TacticsTextPanel* current() const;
  const tactics::TacticsList::TacticsInfo& beforeTactics() const { return beforeTactics_; }

 private:
  tactics::TacticsList* History() const;
  void DisplayTactics();
  void DestroyTactics();
  void SetButtonInteractable();
  void ShowWindow(bool show);
  platform::GameObject* MakePanel(const tactics::TacticsList::TacticsInfo& info, float x);
  static void DestroyPanel(platform::Handle<platform::GameObject>& panel);
  void PlaceWindow(float y);

  platform::Handle<platform::ScrollView> scroll_;
  platform::Handle<platform::GameObject> currentTransform_;
  platform::Handle<platform::GameObject> previousTransform_;
  platform::Handle<platform::GameObject> nextTransform_;
  State state_ = State::ACTIVE;
  bool isWindowOn_ = true;
  bool isTextOn_ = false;
  float dragVelocity_ = 0;
  tactics::TacticsList::TacticsInfo beforeTactics_;
};

// Fills up to three panels with the newest entries of the history.
class TacticsManager : public services::SingletonComponent<TacticsManager> {
 public:
  std::vector<platform::Handle<TacticsTextPanel>> tacticsTexts;
  void Start() override;
};

}  // namespace reversi::game
