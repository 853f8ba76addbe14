// SS6ButtonTerms: the accept button of the terms screen. OnDecide acts on
// every touch, pressed first or not: the terms are recorded as accepted, the
// options saved, and the title follows the fade. OnStart only releases the
// button with the accept sound after a press.
#pragma once

#include "screens/scene_names.h"
#include "screens/ss6_button.h"

namespace reversi::front {

class SS6ButtonTerms : public screens::SS6Button {
 public:
  static constexpr const char* TITLE = screens::scene::TITLE;

  void OnDecide();
  void OnStart();
};

}  // namespace reversi::front
