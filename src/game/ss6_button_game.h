#pragma once
// The buttons of the game screen and of its dialogs: the help, pause and
// option icons, the option dialog's stop button, the back, retry and title
// buttons of the pause and result dialogs and the result dialog's register
// button. Which button calls which handler is set in the screen layouts.
#include <string>

#include "platform/ui.h"

namespace reversi::game {

class SS6ButtonGame : public platform::Component {
 public:
  static constexpr const char* OPTION = "Option_Game";
  static constexpr const char* STOP = "Stop";
  static constexpr const char* TITLE = "Title";
  static constexpr const char* GAME = "Game";
  static constexpr const char* RESULT = "Result";

  // The dialog that holds the button (for OnBack), by scene name.
  std::string scene;

  void OnHelp();
  void OnStopIcon();
  void OnOption();
  void OnStop();
  void OnBack();
  void OnRetry();
  void OnTitle();
  void OnRegist();

  // Wires a button on the same object to a handler.
  void Bind(void (SS6ButtonGame::*handler)());

 private:
  void Push();
  static void PlaySE(int number);
  static void InitData();
  platform::Sequence FadeAdAndLoad(std::string next, bool withAd, bool openSetting);
  void MoveToTemporary();
};

}  // namespace reversi::game
