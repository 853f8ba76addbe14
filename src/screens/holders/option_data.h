// OptionData as a one-instance data holder: the user options of the save-file
// code, loaded through SaveManager when the holder is first used, saved when
// the application is paused. The holder's object is named "OptionData".
#pragma once

#include "data/option_data.h"
#include "services/singleton.h"

namespace reversi::screens {

class OptionData : public services::SingletonData<OptionData>, public data::OptionData {
 public:
  OptionData();
  void Start() override;
  void OnApplicationPause(bool paused) override { data::OptionData::OnApplicationPause(paused); }
};

}  // namespace reversi::screens
