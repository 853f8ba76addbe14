#pragma once
// CONTINUE on the title, above the other buttons, while storage/match.dat
// holds an unfinished match: it opens the game screen at that match's move.
#include <optional>

#include "platform/engine.h"
#include "platform/ui.h"
#include "rules/match_setup.h"

namespace reversi::front {

class TitleManager;

class ContinueButton : public platform::Component {
 public:
  std::optional<MatchSetup> kept;
  platform::Handle<platform::GameObject> button;
  platform::Handle<platform::Text> caption;

  void Update() override;
  void OnContinue();
};

// Reads the kept match; builds the button only when there is one.
void AddContinueButton(platform::Engine& e, platform::GameObject* menu);

}  // namespace reversi::front
