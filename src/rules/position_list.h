#pragma once
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "rules/position.h"

namespace reversi {

// A list of squares stored inline as square numbers: no heap allocation and
// no clearing, so the random playouts that build thousands of lists per move
// stay cheap. At most 64 squares fit, which is every list a board can produce.
class PositionList {
 public:
  static constexpr std::size_t CAPACITY = 64;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Position;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Position;

    Iterator() = default;
    explicit Iterator(const std::uint8_t* at) : at_(at) {}
    Position operator*() const { return Position::FromSquare(*at_); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++at_;
      return old;
    }
    friend bool operator==(Iterator a, Iterator b) { return a.at_ == b.at_; }

   private:
    const std::uint8_t* at_ = nullptr;
  };

  PositionList() {}  // leaves the storage uninitialised on purpose
  PositionList(std::initializer_list<Position> items) {
    for (const Position& p : items) push_back(p);
  }

  void push_back(Position p) {
    assert(count_ < CAPACITY && p.IsOnBoard());
    squares_[count_++] = static_cast<std::uint8_t>(p.Square());
  }
  // Appends every square of a bit set in ascending order (row-major).
  void AppendSquares(std::uint64_t bits) {
    std::size_t n = count_;
    for (; bits; bits &= bits - 1) squares_[n++] = static_cast<std::uint8_t>(std::countr_zero(bits));
    count_ = static_cast<std::uint8_t>(n);
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Position operator[](std::size_t i) const { return Position::FromSquare(squares_[i]); }
  Iterator begin() const { return Iterator(squares_.data()); }
  Iterator end() const { return Iterator(squares_.data() + count_); }

  friend bool operator==(const PositionList& a, const PositionList& b) {
    if (a.count_ != b.count_) return false;
    for (std::size_t i = 0; i < a.count_; ++i) {
      if (a.squares_[i] != b.squares_[i]) return false;
    }
    return true;
  }

 private:
  std::array<std::uint8_t, CAPACITY> squares_;
  std::uint8_t count_ = 0;
};

// A list that may be absent: the rule operations answer "none" (nullopt)
// rather than an empty list when they find no square.
using OptionalPositions = std::optional<PositionList>;

}  // namespace reversi
