// Leaderboard file and ranking of the stand-in games service.
#include "online/local_leaderboard.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace reversi::online {

namespace fs = std::filesystem;

// A missing file is the normal state before the first report and gives an empty map without a
// warning. A damaged one is logged and also read as empty, so the next successful Report replaces
// it.
std::map<std::string, std::int64_t> LocalLeaderboard::Read() const {
  std::map<std::string, std::int64_t> scores;
  std::ifstream in(path_);
  if (!in) return scores;
  // The last argument turns exceptions off; a syntax error then yields a discarded value, tested
  // below.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    platform::Log::Warning("leaderboard file " + path_ + " is unreadable; starting afresh");
    return scores;
  }
  // Values that are not integers are skipped, and since Report writes back just what was read,
  // they are gone from the file after the next report.
  for (auto& [id, v] : j.items())
    if (v.is_number_integer()) scores[id] = v.get<std::int64_t>();
  return scores;
}

std::optional<std::int64_t> LocalLeaderboard::Best(const std::string& leaderboardId) const {
  auto scores = Read();
  auto it = scores.find(leaderboardId);
  if (it == scores.end()) return std::nullopt;
  return it->second;
}

bool LocalLeaderboard::Report(const std::string& leaderboardId, std::int64_t score) {
  auto scores = Read();
  // emplace leaves an existing entry alone and reports added as false; the larger value is then
  // kept. With 120 stored, a report of 90 leaves 120 and one of 150 stores 150.
  auto [it, added] = scores.emplace(leaderboardId, score);
  if (!added) it->second = std::max(it->second, score);
  nlohmann::json j(scores);
  std::error_code ec;
  // An error here is not examined, because opening the temporary file then fails and is handled
  // below.
  fs::create_directories(fs::path(path_).parent_path(), ec);
  // Placed next to the real file, so that the rename stays within one directory.
  const std::string tmp = path_ + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << j.dump(2) << '\n';
    // Flushed before the test, so that an error in writing buffered data is noticed. The enclosing
    // block closes the stream before the rename.
    out.flush();
    if (!out) {
      platform::Log::Error("leaderboard file: cannot write " + tmp);
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, path_, ec);
  if (ec) {
    platform::Log::Error("leaderboard file: cannot replace " + path_ + ": " + ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

std::vector<Rival> LoadRivals(const std::string& path) {
  std::vector<Rival> rivals;
  std::ifstream in(path);
  // A file that cannot be opened becomes a null value, which the array test below rejects just
  // like a syntax error.
  nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!j.is_array()) {
    platform::Log::Warning("leaderboard rivals: cannot read " + path);
    return rivals;
  }
  // A malformed entry is skipped without losing the others. The null default makes a missing key
  // fail the type test instead of throwing.
  for (auto& r : j)
    if (r.is_object() && r.value("name", nlohmann::json()).is_string() &&
        r.value("points", nlohmann::json()).is_number_integer())
      rivals.push_back({r["name"].get<std::string>(), r["points"].get<std::int64_t>()});
  return rivals;
}

std::vector<RankedEntry> Rank(const std::vector<Rival>& rivals,
                              std::optional<std::int64_t> playerBest,
                              const std::string& playerName) {
  std::vector<RankedEntry> out;
  // The player goes in first, and the stable sort keeps that order among equal points.
  if (playerBest) out.push_back({0, playerName, *playerBest, true});
  for (auto& r : rivals) out.push_back({0, r.name, r.points, false});
  std::stable_sort(out.begin(), out.end(),
                   [](const RankedEntry& a, const RankedEntry& b) { return a.points > b.points; });
  // An entry equal to the one above takes its rank; otherwise the rank is the position counted
  // from 1. Points of 300, 200, 200, 100 give ranks 1, 2, 2, 4.
  for (size_t i = 0; i < out.size(); ++i)
    out[i].rank =
        i > 0 && out[i].points == out[i - 1].points ? out[i - 1].rank : static_cast<int>(i) + 1;
  return out;
}

}  // namespace reversi::online
