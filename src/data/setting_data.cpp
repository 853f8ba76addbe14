/*
 * Holds the choices for the next match and settles who moves first, by the person's choice or else
 * by a random draw.
 */
#include "data/setting_data.h"

#include <memory>
#include <random>

namespace reversi::data {

SettingData::RandomRange SettingData::DefaultRandom() {
  // Copies of the returned function share this engine, so they continue one series instead of
  // repeating the same numbers.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine](int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(*engine);
  };
}

SettingData::SettingData(RandomRange random) : random_(std::move(random)) {
  aiLevel_ = 1;
  selectPrevious_ = false;
  selectLater_ = false;
  DecideTurn();
  isAIMode_ = true;
}

void SettingData::DecideTurn() {
  if (selectPrevious_) {
    isPrevious_ = true;
  } else if (selectLater_) {
    isPrevious_ = false;
  } else {
    isPrevious_ = random_(0, 100) < 50;
  }
}

void SettingData::ChangePrevious() {
  selectLater_ = false;
  // Choosing the same side twice clears the choice, and DecideTurn then draws.
  selectPrevious_ = !selectPrevious_;
  DecideTurn();
}

void SettingData::ChangeLater() {
  selectPrevious_ = false;
  selectLater_ = !selectLater_;
  DecideTurn();
}

}  // namespace reversi::data
