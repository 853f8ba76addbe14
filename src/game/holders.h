#pragma once
// The data holders the game screen reads and writes (options, settings,
// records, result, points), reached through their one-instance accessors.
#include "holders/option_holder.h"
#include "holders/point_holder.h"
#include "holders/record_holder.h"
#include "holders/result_holder.h"
#include "holders/save_holder.h"
#include "holders/setting_holder.h"

namespace reversi::game {

inline data::OptionData& Option() { return *holders::OptionHolder::Instance(); }
inline data::SettingData& Setting() { return *holders::SettingHolder::Instance(); }
inline data::RecordData& Records() { return *holders::RecordHolder::Instance(); }
inline data::ResultData& Result() { return *holders::ResultHolder::Instance(); }
inline holders::PointHolder& Point() { return *holders::PointHolder::Instance(); }

}  // namespace reversi::game
