#pragma once
// The data holders the game screen reads and writes (options, settings,
// records, result, points), reached through their one-instance accessors.
#include "holders/option_data.h"
#include "holders/point_data.h"
#include "holders/record_data.h"
#include "holders/result_data.h"
#include "holders/save_manager.h"
#include "holders/setting_data.h"

namespace reversi::game {

inline data::OptionData& Option() { return *holders::OptionHolder::Instance(); }
inline data::SettingData& Setting() { return *holders::SettingHolder::Instance(); }
inline data::RecordData& Records() { return *holders::RecordHolder::Instance(); }
inline data::ResultData& Result() { return *holders::ResultHolder::Instance(); }
inline holders::PointHolder& Point() { return *holders::PointHolder::Instance(); }

}  // namespace reversi::game
