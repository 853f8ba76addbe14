// OptionHolder as a one-instance data holder: the user options of the save-file
// code, loaded through SaveHolder when the holder is first used, saved when
// the application is paused. The holder's object is named "OptionData".
#pragma once

#include "data/option_data.h"
#include "services/singleton.h"

namespace reversi::holders {

class OptionHolder : public services::SingletonData<OptionHolder>, public data::OptionData {
 public:
  OptionHolder();
  void Start() override;
  void OnApplicationPause(bool paused) override { data::OptionData::OnApplicationPause(paused); }
};

}  // namespace reversi::holders
