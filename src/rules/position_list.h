#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "rules/position.h"

namespace reversi {

// A list of squares stored inline: no heap allocation, so the random
// playouts that build thousands of lists per move stay cheap. At most 64
// squares fit, which is every list a board can produce.
class PositionList {
 public:
  static constexpr std::size_t CAPACITY = 64;

  PositionList() = default;
  PositionList(std::initializer_list<Position> items) {
    for (const Position& p : items) push_back(p);
  }

  void push_back(Position p) {
    assert(count_ < CAPACITY);
    items_[count_++] = p;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Position& operator[](std::size_t i) const { return items_[i]; }
  const Position* begin() const { return items_.data(); }
  const Position* end() const { return items_.data() + count_; }

  friend bool operator==(const PositionList& a, const PositionList& b) {
    if (a.count_ != b.count_) return false;
    for (std::size_t i = 0; i < a.count_; ++i) {
      if (a.items_[i] != b.items_[i]) return false;
    }
    return true;
  }

 private:
  std::array<Position, CAPACITY> items_{};
  std::size_t count_ = 0;
};

// A list that may be absent: the rule operations answer "none" (nullopt)
// rather than an empty list when they find no square.
using OptionalPositions = std::optional<PositionList>;

}  // namespace reversi
