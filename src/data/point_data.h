#pragma once
// PointData: the points total, loaded from "/point.dat" when the
// holder is created, grown by every win and saved then. The leaderboard
// report and display (RegistPoint, ShowLeaderboard) belong to the online
// layer, which uses the fields here. A plain class; the engine's one-instance
// holder owns one.
#include <array>
#include <cstdint>
#include <string>

#include "data/result_data.h"
#include "data/save_manager.h"
#include "data/save_records.h"

namespace reversi::data {

class PointData {
 public:
  static constexpr int MAX_LEVEL = data::MAX_LEVEL;
  static constexpr std::int64_t MAX_POINT = data::MAX_POINT;

  // The two configured leaderboard identifiers.
  struct Leaderboards {
    std::string main;
    std::string test;
  };
  static Leaderboards ConfiguredLeaderboards();

  // point = saveManager.LoadPointData() (0 to 999999999999); isRegisted
  // false; leaderboardId the main leaderboard.
  explicit PointData(SaveManager& saveManager,
                     Leaderboards leaderboards = ConfiguredLeaderboards());

  // A win (`result` WIN) against level index `level` (0-11, AILevel - 1)
  // adds aiPoints[level], up to 999999999999; any other result, or an index
  // outside 0-11, changes nothing.
  void AddPoint(int level, ResultData::Verdict result);
  // SaveManager.SavePointData with this holder's total.
  bool Save();

  const Leaderboards& ConfiguredIds() const { return leaderboards_; }

  std::int64_t point = 0;
  // The current total has been reported to the leaderboard in this process.
  bool isRegisted = false;
  // Points for a win; index = level - 1.
  std::array<std::int64_t, MAX_LEVEL> aiPoints{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
  // The leaderboard of reports and of the leaderboard display.
  std::string leaderboardId;

 private:
  SaveManager* saveManager_;
  Leaderboards leaderboards_;
};

}  // namespace reversi::data
