// The stand-in games service's leaderboards, kept in a small JSON file of the
// data directory: the best score reported to each leaderboard identifier.
// The file is replaced whole through a temporary file, so an interrupted
// write leaves the previous scores.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace reversi::online {

class LocalLeaderboard {
 public:
  explicit LocalLeaderboard(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // The best score reported to the leaderboard, none before the first report.
  std::optional<std::int64_t> Best(const std::string& leaderboardId) const;
  // Keeps the higher of the stored best and `score`. False, with a log line,
  // when the file cannot be written; the stored scores are then unchanged.
  bool Report(const std::string& leaderboardId, std::int64_t score);

 private:
  std::map<std::string, std::int64_t> Read() const;
  std::string path_;
};

// One line of the leaderboard screen.
struct RankedEntry {
  int rank = 0;  // 1 for the highest score; equal scores share a rank
  std::string name;
  std::int64_t points = 0;
  bool isPlayer = false;
};

struct Rival {
  std::string name;
  std::int64_t points = 0;
};

// The house players of the stand-in service, from online/rivals.json of the
// assets folder (none, with a log line, when it cannot be read).
std::vector<Rival> LoadRivals(const std::string& path);

// The rivals and, when it has a best score, the player, highest first; the
// player comes first among equal scores.
std::vector<RankedEntry> Rank(const std::vector<Rival>& rivals,
                              std::optional<std::int64_t> playerBest,
                              const std::string& playerName);

}  // namespace reversi::online
