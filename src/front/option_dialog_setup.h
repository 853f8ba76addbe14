// The first-frame set-up of an option dialog, beside its OptionManager: each
// on/off pair shows the option's state, the language pair only where no
// "Game" scene is loaded (the title's option dialog), the angle choice the
// stored angle (any value outside 0-2 shows the 0-degree view, as the board
// has it), then the controls' resting pictures.
#pragma once

#include <array>
#include <vector>

#include "front/dialog_controller.h"
#include "platform/ui.h"

namespace reversi::front {

class OptionDialogSetup : public platform::Component {
 public:
  using Pair = std::array<platform::Toggle*, 2>;  // 0 on (Japanese), 1 off (English)

  SS6ControllerOption* backButton = nullptr;
  SS6ControllerOption* stopButton = nullptr;  // only over the game
  std::vector<SS6ControllerOption*> onoff;
  std::vector<SS6ControllerOption*> toggle;
  Pair bgmButton{}, seButton{}, effectButton{}, hintButton{};
  std::array<platform::Toggle*, 3> angleButton{};
  Pair languageButton{};
  bool isSetUp = false;

  void Update() override;

 private:
  void SetUp();
};

}  // namespace reversi::front
