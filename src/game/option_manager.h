#pragma once
// The option dialog over the game: music, effects, stable-disc and help
// marks, hints, language and viewing angle, each taking effect at once.
// Nothing is saved here; the options reach their file when the application
// is paused.
#include <vector>

#include "game/option_choice.h"
#include "platform/ui.h"
#include "screens/covered_screen.h"
#include "services/singleton.h"

namespace reversi::game {

class OptionManager : public services::SingletonComponent<OptionManager>,
                      public screens::CoveredScreen {
 public:
  enum class State { NONE = 0, INIT = 1, ACTIVE = 2 };

  // The choices: on/off pairs (0 on, 1 off), the angles (index angleNo) and
  // the languages (0 Japanese, 1 English).
  platform::Handle<OptionChoice> bgmButton, seButton, effectButton, hintButton, angleButton,
      languageButton;
  platform::Handle<platform::GameObject> filter;  // covers the dialog while "Stop" is open
  std::vector<platform::Handle<platform::GameObject>> jpObjects;
  std::vector<platform::Handle<platform::GameObject>> enObjects;

  void Start() override;
  void Update() override;
  Kind CoveredKind() const override { return Kind::OPTION_DIALOG; }
  void UncoverFilter() override { FilterOn(false); }

  void SwitchBGM(bool isOn);
  void SwitchSE(bool isOn);
  void SwitchEffect(bool isOn);
  void SwitchHint(bool isOn);
  void SwitchLanguage(bool isOn);
  void ChangeAngle(int angleNo);
  void FilterOn(bool isOn);
  void PlayCancelSE();
  State state() const { return state_; }

 private:
  State state_ = State::INIT;
};

// Shows the Japanese or the English objects of a dialog.
void ShowLanguage(const std::vector<platform::Handle<platform::GameObject>>& jpObjects,
                  const std::vector<platform::Handle<platform::GameObject>>& enObjects);

}  // namespace reversi::game
