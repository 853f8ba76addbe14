#pragma once
// The option dialog over the game: music, effects, stable-disc and help
// marks, hints, language and viewing angle, each taking effect at once.
// Nothing is saved here; the options reach their file when the application
// is paused.
#include "services/singleton.h"
#include <vector>

#include "platform/ui.h"

namespace reversi::game {

class OptionManager : public services::SingletonComponent<OptionManager> {
 public:
  enum class State { NONE = 0, INIT = 1, ACTIVE = 2 };

  platform::Handle<platform::GameObject> filter;  // covers the dialog while "Stop" is open
  std::vector<platform::Handle<platform::GameObject>> jpObjects;
  std::vector<platform::Handle<platform::GameObject>> enObjects;

  void Update() override;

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
