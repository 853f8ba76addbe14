#pragma once
// SettingData: the choices for the next match. Never saved; starts
// afresh with every process. A plain class; the engine's one-instance holder
// owns one.
#include <functional>

namespace reversi::data {

class SettingData {
 public:
  // A whole number drawn uniformly from `min` to `maxExclusive` - 1 (the
  // platform's uniform random integers).
  using RandomRange = std::function<int(int min, int maxExclusive)>;
  // A Mersenne Twister seeded from the system's random device.
  static RandomRange DefaultRandom();

  // In this order: AILevel 1, both choices false, DecideTurn(), IsAIMode true.
  explicit SettingData(RandomRange random = DefaultRandom());

  bool SelectPrevious() const { return selectPrevious_; }
  bool SelectLater() const { return selectLater_; }
  // The person moves first (plays black) in the next match.
  bool IsPrevious() const { return isPrevious_; }
  int AILevel() const { return aiLevel_; }
  // Levels are 1 to 12; a value outside is brought to the nearest, so that
  // AILevel - 1 is always a valid index of the per-level tables.
  void SetAILevel(int level) { aiLevel_ = level < 1 ? 1 : level > 12 ? 12 : level; }
  bool IsAIMode() const { return isAIMode_; }
  void SetIsAIMode(bool value) { isAIMode_ = value; }

  // isPrevious: true when the person chose to move first, false when they
  // chose to move second, else true when a draw from 0-99 is below 50.
  void DecideTurn();
  // Clears the move-second choice, flips the move-first choice, DecideTurn().
  void ChangePrevious();
  // Clears the move-first choice, flips the move-second choice, DecideTurn().
  void ChangeLater();

 private:
  RandomRange random_;
  bool selectPrevious_ = false;
  bool selectLater_ = false;
  bool isPrevious_ = false;
  int aiLevel_ = 1;
  bool isAIMode_ = true;
};

}  // namespace reversi::data
