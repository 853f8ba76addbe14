/*
 * Loads the points total, raises it for wins and saves it through the same manager, which must
 * outlive the object. AddPoint changes only memory, so Save must follow it.
 */
#include "data/point_data.h"

namespace reversi::data {

PointData::Leaderboards PointData::ConfiguredLeaderboards() {
  return {"reversi.leaderboard.points", "reversi.leaderboard.points.test"};
}

// Members initialize in declaration order, so leaderboardId copies main before leaderboards is
// moved from.
PointData::PointData(SaveManager& saveManager, Leaderboards leaderboards)
    : point(saveManager.LoadPointData()),
      leaderboardId(leaderboards.main),
      saveManager_(&saveManager),
      leaderboards_(std::move(leaderboards)) {}

void PointData::AddPoint(int level, ResultData::Verdict result) {
  if (result != ResultData::Verdict::WIN) return;
  if (level < 0 || level >= MAX_LEVEL) return;
  const std::int64_t gain = aiPoints[static_cast<std::size_t>(level)];
  // Saturating: point is within 0-MAX_POINT, but never overflow.
  point = point > MAX_POINT - gain ? MAX_POINT : point + gain;
  if (point > MAX_POINT) point = MAX_POINT;
}

bool PointData::Save() { return saveManager_->SavePointData(point); }

}  // namespace reversi::data
