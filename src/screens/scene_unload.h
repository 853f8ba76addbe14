// SceneUnload: on a dialog's root object; removes the dialog and switches off
// the filter beneath it.
#pragma once

#include "platform/object.h"

namespace reversi::screens {

class SceneUnload : public platform::Component {
 public:
  // Title filter off if a title screen is present, game screen filter off if
  // a game screen is present; the dialog's root object is removed.
  void Unload();
  // The option dialog's filter off if one is present, otherwise the game
  // screen's; the dialog's root object is removed.
  void UnloadDialog();
};

}  // namespace reversi::screens
