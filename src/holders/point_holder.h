// PointHolder as a one-instance data holder: the points total, loaded through
// SaveHolder when the holder is first used, with the two leaderboard
// identifiers of the service settings. Reporting the total and showing the
// leaderboard belong to the online services (online/leaderboard_report.h).
// The holder's object is named "PointData".
#pragma once

#include "data/point_data.h"
#include "services/singleton.h"

namespace reversi::holders {

class PointHolder : public services::SingletonData<PointHolder>, public data::PointData {
 public:
  PointHolder();
  void Start() override;
  // AddPoint for the result of the match just finished (ResultHolder).
  void AddPoint(int level);
};

}  // namespace reversi::holders
