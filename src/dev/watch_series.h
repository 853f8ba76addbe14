// A series of computer-against-computer games between two levels, colours
// exchanged after every game: the first-named level has black in games 1,
// 3, 5, … Counts wins per side, draws and the mean disc difference of the
// first-named level.
#pragma once

#include <optional>
#include <string>

namespace reversi::dev {

struct WatchOptions {
  int black = 6;  // the first-named level: black in the first game
  int white = 2;
  int games = 0;       // 0: game after game until left
  bool quick = false;  // a shorter wait before each move and between games
};

struct WatchGame {
  int blackLevel = 0;
  int whiteLevel = 0;
  int blackDiscs = 0;
  int whiteDiscs = 0;
};

class WatchSeries {
 public:
  void Begin(WatchOptions options);
  const WatchOptions& options() const { return options_; }
  // The levels of the game to be played next.
  int NextBlackLevel() const;
  int NextWhiteLevel() const;
  void Record(const WatchGame& game);

  int games() const { return games_; }
  int firstWins() const { return firstWins_; }
  int secondWins() const { return secondWins_; }
  int draws() const { return games_ - firstWins_ - secondWins_; }
  // Mean of (first-named level's discs - the other's), 0 before any game.
  double meanDiscs() const { return games_ ? static_cast<double>(discSum_) / games_ : 0; }
  const std::optional<WatchGame>& last() const { return last_; }
  bool over() const { return options_.games > 0 && games_ >= options_.games; }

  // {"games":…,"wins":{"<level>":…},"draws":…,"meanDiscs":…}; equal levels share one key.
  std::string Json() const;
  // "game 2: level 2 (black) 40, level 6 (white) 24: level 2 wins"
  static std::string Describe(int number, const WatchGame& game);

 private:
  WatchOptions options_;
  int games_ = 0;
  int firstWins_ = 0;
  int secondWins_ = 0;
  long discSum_ = 0;
  std::optional<WatchGame> last_;
};

// The series the Watch scene plays (one per program).
WatchSeries& Series();

}  // namespace reversi::dev
