#pragma once
// The buttons of the game screen and of its dialogs: the help, pause and
// option icons, the option dialog's stop button, the back, retry and title
// buttons of the pause and result dialogs and the result dialog's register
// button. Which button calls which handler is set in the screen layouts.
#include "screens/scene_names.h"
#include "screens/scene_unload.h"
#include "screens/ss6_button.h"

namespace reversi::game {

class SS6ButtonGame : public screens::SS6Button {
 public:
  static constexpr const char* OPTION = screens::scene::OPTION_GAME;
  static constexpr const char* STOP = screens::scene::STOP;
  static constexpr const char* TITLE = screens::scene::TITLE;
  static constexpr const char* GAME = screens::scene::GAME;
  static constexpr const char* AD_LOG = "SS6ButtonGame : ShowInterstitialAd";

  // The dialog that holds the button (for OnBack).
  platform::Handle<screens::SceneUnload> scene;

  void OnHelp();
  void OnStopIcon();
  void OnOption();
  void OnStop();
  void OnBack();
  void OnRetry();
  void OnTitle();
  void OnRegist();
  void OnReview();  // the result dialog's REVIEW: the review of the match, no advertisement

  // Wires the button's touch target to a handler: icons act on the press,
  // the others on the release after a press.
  void Bind(void (SS6ButtonGame::*handler)(), platform::Vec2 size);

 private:
  static void InitData();
  // The start that retry and title share: false without a press.
  bool StartLeaving();
  platform::Sequence SigninWait();
  platform::Sequence RegistrationWait();
};

}  // namespace reversi::game
