/*
 * Ties the points total to the save files and the configured leaderboard identifiers, and adds
 * points for the match just finished.
 */
#include "holders/point_holder.h"

#include "holders/result_holder.h"
#include "holders/save_holder.h"
#include "services/service_settings.h"

namespace reversi::holders {

namespace {
data::PointData::Leaderboards Configured() {
  const services::ServiceIds& ids = services::ServiceIds::Configured();
  return {ids.mainLeaderboardId, ids.testLeaderboardId};
}
}  // namespace

PointHolder::PointHolder() : data::PointData(SaveHolder::Require().files(), Configured()) {}

void PointHolder::Start() { object().SetName("PointData"); }

void PointHolder::AddPoint(int level) {
  // Has to run before ResultHolder is destroyed; a fresh holder would report a DRAW.
  data::PointData::AddPoint(level, ResultHolder::Instance()->result);
}

}  // namespace reversi::holders
