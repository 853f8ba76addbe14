// SettingHolder as a one-instance data holder: the choices for the next match,
// drawn with the engine's random generator; never saved. The holder's object
// is named "SettingData".
#pragma once

#include "data/setting_data.h"
#include "services/singleton.h"

namespace reversi::holders {

class SettingHolder : public services::SingletonData<SettingHolder>, public data::SettingData {
 public:
  SettingHolder();
  void Start() override;
};

}  // namespace reversi::holders
