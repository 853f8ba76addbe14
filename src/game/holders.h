#pragma once
// The data holders the game screen reads and writes (options, settings,
// records, result, points), reached through their one-instance accessors.
#include "screens/holders/option_data.h"
#include "screens/holders/point_data.h"
#include "screens/holders/record_data.h"
#include "screens/holders/result_data.h"
#include "screens/holders/save_manager.h"
#include "screens/holders/setting_data.h"

namespace reversi::game {

inline data::OptionData& Option() { return *screens::OptionData::Instance(); }
inline data::SettingData& Setting() { return *screens::SettingData::Instance(); }
inline data::RecordData& Records() { return *screens::RecordData::Instance(); }
inline data::ResultData& Result() { return *screens::ResultData::Instance(); }
inline screens::PointData& Point() { return *screens::PointData::Instance(); }

}  // namespace reversi::game
