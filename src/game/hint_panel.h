#pragma once
// Hints that say why: for the person to move, the three best moves worked
// out on the worker (a spinner meanwhile; the frame loop never waits),
// numbered on the board and listed on a small panel with each move's value
// and tactic. The hint button or H asks; a second press or any move removes
// them. Against the computer a hint makes the match one with help.
#include <memory>
#include <string>
#include <vector>

#include "game/hint_job.h"
#include "layout/layout.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace reversi::game {

class HintPanel : public platform::Component {
 public:
  enum class State { OFF, RUNNING, SHOWN };
  static constexpr int LINES = 3;  // the best moves listed, each with its mark

  platform::Handle<platform::GameObject> panel;  // plate and lines, shown with the hints
  platform::Handle<platform::Text> title;
  std::vector<platform::Handle<platform::Text>> lines;  // one per move: rank, square, value, tactic
  std::vector<platform::Handle<platform::Text>> reasons;      // the tactic's description
  std::vector<platform::Handle<platform::GameObject>> marks;  // the numbered marks on the board

  // The button and H: asks for hints, or removes them.
  void Toggle();
  bool CanAsk() const;
  State state() const { return state_; }
  const std::vector<HintMove>& shown() const { return shown_; }

  void Update() override;
  void OnDestroy() override;

 private:
  void Clear();
  void Show();
  void Place();
  State state_ = State::OFF;
  std::shared_ptr<HintJob> job_;
  std::string movesAsked_;
  std::vector<HintMove> shown_;
  std::shared_ptr<std::shared_ptr<ai::WeightSource>> weightCache_ =
      std::make_shared<std::shared_ptr<ai::WeightSource>>();
};

// The panel's parts and the hint button, of the layout built.
void WireHintPanel(layout::Built built);

}  // namespace reversi::game
