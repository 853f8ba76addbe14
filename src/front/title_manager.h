// TitleManager: the title screen. It fades in, starts the music, plays both
// logos' openings (the one of the other language force-hidden), then loops
// them and grows the buttons in; a touch during the opening cuts it short
// once (never after a retry, when the setting dialog is shown over the
// title). Its filter covers the title while a dialog is open.
#pragma once

#include <vector>

#include "front/ss6_controller_title.h"
#include "screens/covered_screen.h"
#include "screens/filter.h"
#include "screens/ss6_button_text.h"
#include "services/singleton.h"

namespace reversi::front {

class TitleManager : public services::SingletonComponent<TitleManager>,
                     public screens::CoveredScreen {
 public:
  enum class State { NONE = 0, INIT = 1, LOGO = 2, BACK = 3, BUTTON = 4, ACTIVE = 5 };

  SS6ControllerTitle* logo_jp = nullptr;
  SS6ControllerTitle* logo_en = nullptr;
  SS6ControllerTitle* back = nullptr;  // nothing shows it
  std::vector<SS6ControllerTitle*> button;
  std::vector<screens::SS6ButtonText*> buttonTextJp;
  std::vector<screens::SS6ButtonText*> buttonTextEn;
  screens::Filter* filter = nullptr;
  State state = State::NONE;
  bool flgSkip = false;
  bool wasSkipped = false;

  void FilterOn();
  void FilterOff();
  bool IsButtonAnimating() const;

  Kind CoveredKind() const override { return Kind::TITLE; }
  void UncoverFilter() override { FilterOff(); }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool coverAtStart_ = false;
  void ShowLanguage();
  void Begin();
  void BringButtonsIn();
};

}  // namespace reversi::front
