/*
 * Splits a count into decimal digits and plays the matching animation on each part, while shown_
 * records the digits, with -1 for a hidden part. Both display methods clear isStartFrame_, so a
 * Start that runs later does not hide what they have shown.
 */
#include "game/ss6_counter.h"

#include <string>

namespace reversi::game {

void SS6Counter::Start() {
  if (!isStartFrame_) return;
  isStartFrame_ = false;
  shown_.assign(number.size(), -1);
  for (auto& part : number) {
    if (auto* r = part.get()) r->Hide(true);
  }
}

void SS6Counter::ShowDigit(size_t part, int digit) {
  shown_[part] = digit;
  platform::AnimationRoot* r = number[part].get();
  if (!r) return;
  r->Hide(digit < 0);
  if (digit >= 0) r->Play(2 * digit, 1, 6);
}

void SS6Counter::DisplayFillZero(long long count) {
  isStartFrame_ = false;
  shown_.assign(number.size(), -1);
  if (count < 0) count = 0;
  for (size_t i = 0; i < number.size(); ++i) {
    ShowDigit(i, static_cast<int>(count % 10));
    count /= 10;
  }
}

// With three parts, 40 shows 0, then 4, and hides the third, as nothing is left of the count. The
// units part always counts, so 0 and negative counts show a single 0.
void SS6Counter::Display(long long count) {
  isStartFrame_ = false;
  shown_.assign(number.size(), -1);
  if (count < 0) count = 0;
  for (size_t i = 0; i < number.size(); ++i) {
    const bool significant = i == 0 || count > 0;
    ShowDigit(i, significant ? static_cast<int>(count % 10) : -1);
    count /= 10;
  }
}

std::string SS6Counter::Shown() const {
  std::string digits;
  for (size_t i = shown_.size(); i-- > 0;) {
    if (shown_[i] >= 0) digits += static_cast<char>('0' + shown_[i]);
  }
  return digits;
}

}  // namespace reversi::game
