/*
 * Sets up the points total from the save files, with the main and test leaderboard identifiers
 * taken from the configured service settings, and adds points according to the result held by
 * ResultHolder.
 */
#include "holders/point_data.h"

#include "holders/result_data.h"
#include "holders/save_manager.h"
#include "online/service_settings.h"

namespace reversi::holders {

namespace {
data::PointData::Leaderboards Configured() {
  const online::ServiceIds& ids = online::ServiceIds::Configured();
  return {ids.mainLeaderboardId, ids.testLeaderboardId};
}
}  // namespace

PointHolder::PointHolder() : data::PointData(SaveHolder::Require().files(), Configured()) {}

void PointHolder::Start() { object().SetName("PointData"); }

void PointHolder::AddPoint(int level) {
  data::PointData::AddPoint(level, ResultHolder::Instance()->result);
}

}  // namespace reversi::holders
