// SettingData as a one-instance data holder: the choices for the next match,
// drawn with the engine's random generator; never saved. The holder's object
// is named "SettingData".
#pragma once

#include "data/setting_data.h"
#include "services/singleton.h"

namespace reversi::screens {

class SettingData : public services::SingletonData<SettingData>, public data::SettingData {
 public:
  SettingData();
  void Start() override;
};

}  // namespace reversi::screens
