#pragma once
// The books folder of the learning tool: the weight file "test.evl" in the
// folder itself; the yearly databases "WTH_1977.wtb" ... and the merged
// database "ffo.wtb" in its subfolder "ffo".
#include <string>

namespace reversi::learning {

struct Books {
  std::string root;

  std::string WeightFile() const { return root + "/test.evl"; }
  std::string Folder() const { return root + "/ffo"; }
  std::string MergedDatabase() const { return Folder() + "/ffo.wtb"; }
  std::string YearDatabase(int year) const;
};

// Inclusive range of database years.
struct YearRange {
  int from = 1977;
  int to = 2008;
  int Count() const { return to - from + 1; }
};
constexpr YearRange EDIT_YEARS{1977, 2008};      // Edit merges 32 files
constexpr YearRange OPTIMIZE_YEARS{1977, 2014};  // Optimize reads 38 files
constexpr int FIRST_YEAR = 1977;
constexpr int LAST_YEAR = 2025;  // the newest yearly file published

}  // namespace reversi::learning
