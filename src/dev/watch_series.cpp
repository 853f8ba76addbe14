/*
 * Keeps a series' tally by parity: an even number of finished games means the first-named level
 * has black next. Record advances that number, so the next levels must be read before a game is
 * recorded, and each game recorded once. Json and Describe only turn results into text.
 */
#include "dev/watch_series.h"

#include <nlohmann/json.hpp>

namespace reversi::dev {

void WatchSeries::Begin(WatchOptions options) {  // by value: may be options() itself
  *this = WatchSeries{};
  options_ = options;
}

int WatchSeries::NextBlackLevel() const {
  return games_ % 2 == 0 ? options_.black : options_.white;
}
int WatchSeries::NextWhiteLevel() const {
  return games_ % 2 == 0 ? options_.white : options_.black;
}

void WatchSeries::Record(const WatchGame& game) {
  const bool firstIsBlack = games_ % 2 == 0;
  const int first = firstIsBlack ? game.blackDiscs : game.whiteDiscs;
  const int second = firstIsBlack ? game.whiteDiscs : game.blackDiscs;
  ++games_;
  if (first > second) ++firstWins_;
  if (second > first) ++secondWins_;
  // With levels 6 and 2, game 2 is recorded while the count is 1, so level 6 is white; black 40,
  // white 24 adds 24 - 40 = -16.
  discSum_ += first - second;
  last_ = game;
}

std::string WatchSeries::Json() const {
  nlohmann::ordered_json wins = nlohmann::ordered_json::object();
  wins[std::to_string(options_.black)] = firstWins_;
  const std::string second = std::to_string(options_.white);
  // Equal levels write to the same key, so this second assignment must carry both sides' wins: 3
  // and 2 wins at level 4 give {"4":5}.
  wins[second] = (options_.white == options_.black ? firstWins_ : 0) + secondWins_;
  nlohmann::ordered_json j = {
      {"games", games_}, {"wins", wins}, {"draws", draws()}, {"meanDiscs", meanDiscs()}};
  return j.dump();
}

std::string WatchSeries::Describe(int number, const WatchGame& g) {
  const std::string black = "level " + std::to_string(g.blackLevel);
  const std::string white = "level " + std::to_string(g.whiteLevel);
  const std::string result = g.blackDiscs > g.whiteDiscs   ? black + " (black) wins"
                             : g.whiteDiscs > g.blackDiscs ? white + " (white) wins"
                                                           : "a draw";
  return "game " + std::to_string(number) + ": " + black + " (black) " +
         std::to_string(g.blackDiscs) + ", " + white + " (white) " + std::to_string(g.whiteDiscs) +
         ": " + result;
}

WatchSeries& Series() {
  static WatchSeries series;
  return series;
}

}  // namespace reversi::dev
