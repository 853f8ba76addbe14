/*
 * Connects the points code to the save files and the configured leaderboard ids.
 */
#include "screens/holders/point_data.h"

#include "online/service_settings.h"
#include "screens/holders/result_data.h"
#include "screens/holders/save_manager.h"

namespace reversi::screens {

namespace {
data::PointData::Leaderboards Configured() {
  const online::ServiceIds& ids = online::ServiceIds::Configured();
  return {ids.mainLeaderboardId, ids.testLeaderboardId};
}
}  // namespace

PointData::PointData() : data::PointData(SaveManager::Require().files(), Configured()) {}

void PointData::Start() { object().SetName("PointData"); }

// The result is read from ResultData at this moment, so it must be set there before the call.
void PointData::AddPoint(int level) {
  data::PointData::AddPoint(level, ResultData::Instance()->result);
}

}  // namespace reversi::screens
