#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "rules/position.h"

namespace reversi {

// A list of squares stored inline: no heap allocation and no clearing, so
// the random playouts that build thousands of lists per move stay cheap. At
// most 64 squares fit, which is every list a board can produce. The squares
// are contiguous, so a list converts to std::span<const Position>.
class PositionList {
 public:
  static constexpr std::size_t CAPACITY = 64;

  PositionList() {}
  PositionList(std::initializer_list<Position> items) {
    for (const Position& p : items) push_back(p);
  }
  PositionList(const PositionList& other) : count_(other.count_) {
    std::copy(other.begin(), other.end(), storage_.items);
  }
  PositionList& operator=(const PositionList& other) {
    count_ = other.count_;
    std::copy(other.begin(), other.end(), storage_.items);
    return *this;
  }

  void push_back(Position p) {
    assert(count_ < CAPACITY);
    storage_.items[count_++] = p;
  }
  // Appends every square of a bit set in ascending order (row-major).
  void AppendSquares(std::uint64_t bits) {
    std::size_t n = count_;
    for (; bits; bits &= bits - 1)
      storage_.items[n++] = Position::FromSquare(std::countr_zero(bits));
    count_ = n;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Position& operator[](std::size_t i) const { return storage_.items[i]; }
  const Position* data() const { return storage_.items; }
  const Position* begin() const { return storage_.items; }
  const Position* end() const { return storage_.items + count_; }

  friend bool operator==(const PositionList& a, const PositionList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // A union leaves the squares beyond count_ unconstructed.
  union Storage {
    Storage() {}
    Position items[CAPACITY];
  } storage_;
  std::size_t count_ = 0;
};

// A list that may be absent: the rule operations answer "none" (nullopt)
// rather than an empty list when they find no square.
using OptionalPositions = std::optional<PositionList>;

}  // namespace reversi
