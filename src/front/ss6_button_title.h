// SS6ButtonTitle: the buttons of the title screen and of the dialogs over it.
// Each handler follows the widget kit's pattern (nothing unless the button
// was pressed first; release; sound; action). TargetObject, set in the
// layout, is hidden while the dialog opened by the button is open.
#pragma once

#include "platform/object.h"
#include "platform/ui.h"
#include "screens/scene_names.h"
#include "screens/ss6_button.h"

namespace reversi::front {

class SS6ButtonTitle : public screens::SS6Button {
 public:
  static constexpr const char* TITLE = screens::scene::TITLE;
  static constexpr const char* SETTING = screens::scene::SETTING;
  static constexpr const char* GAME = screens::scene::GAME;
  static constexpr const char* OPTION = screens::scene::OPTION_TITLE;
  static constexpr const char* RECORD = screens::scene::RECORD;
  static constexpr const char* CONNECTION_ERROR = screens::scene::CONNECTION_ERROR;
  static constexpr const char* SIGNIN_ERROR = screens::scene::SIGNIN_ERROR;

  platform::Handle<platform::GameObject> TargetObject;

  void OnVsAI();
  void OnVs2P();
  void OnStart();
  void OnBackFromSetting();
  void OnOption();
  void OnBackFromOption();
  void OnRecord();
  void OnClear();  // asks first
  void OnConfirmClear();
  void OnCancelClear();
  void OnBackFromRecord();
  void OnRanking();
  void OnBackFromConnectionError();
  void OnBackFromSigninError();

 private:
  void SetTarget(bool shown);
  void OpenDialog(const char* scene);
  void SlideDialogOut();
  platform::Sequence AwaitSignin();
};

using TitleHandler = void (SS6ButtonTitle::*)();

// Wires a title button's touch target: PushSmall when pressed, `handler`
// when released over it.
void BindTitleButton(SS6ButtonTitle& button, TitleHandler handler, platform::Vec2 size);

}  // namespace reversi::front
