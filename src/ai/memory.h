#pragma once
// The transposition memory of one search: a map from the 64-bit row hash to
// the last record stored under it. Storing replaces whatever the key held;
// nothing is ever evicted, so the map grows for the whole search unless a
// limit is set (the levels set none): then, once full, it takes no new keys.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace reversi::ai {

// One stored position: its eight row indices (which with the side to move
// identify it exactly; each is below 6561, so 16 bits hold it) and the bounds
// of its value.
struct MemoryData {
  std::array<std::uint16_t, 8> horizontal{};
  bool isBlackTurn = true;
  float upperBound = 3.4028235e38f;
  float lowerBound = -3.4028235e38f;
};

class Memory {
 public:
  Memory() = default;

  // The record stored under `key`, or nullptr.
  const MemoryData* Find(std::int64_t key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.key == key) return &s.data;
      if (s.key == EMPTY) return nullptr;
    }
  }
  // At most `entries` records (0: no limit). Missing records cost only time:
  // the search then looks the position up again.
  void SetLimit(std::size_t entries) { limit_ = entries; }
  // Inserts the record, or replaces the one the key held.
  void Store(std::int64_t key, const MemoryData& data) {
    if (limit_ != 0 && size_ >= limit_) {
      Replace(key, data);
      return;
    }
    if (2 * (size_ + 1) > slots_.size()) Grow();
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.key == key) {
        s.data = data;
        return;
      }
      if (s.key == EMPTY) {
        s.key = key;
        s.data = data;
        ++size_;
        return;
      }
    }
  }
  std::size_t Size() const { return size_; }
  std::size_t Bytes() const { return slots_.capacity() * sizeof(Slot); }

 private:
  static constexpr std::int64_t EMPTY = -1;  // row hashes are never negative
  struct Slot {
    std::int64_t key = EMPTY;
    MemoryData data;
  };
  std::size_t Home(std::int64_t key) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >>
                                    shift_);
  }
  void Replace(std::int64_t key, const MemoryData& data) {
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.key == key) s.data = data;
      if (s.key == key || s.key == EMPTY) return;
    }
  }
  void Grow() {
    const std::size_t capacity = slots_.empty() ? 1024 : 2 * slots_.size();
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    shift_ = 64 - std::countr_zero(capacity);
    size_ = 0;
    for (const Slot& s : old) {
      if (s.key != EMPTY) Store(s.key, s.data);
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  int shift_ = 64;
  std::size_t size_ = 0;
  std::size_t limit_ = 0;
};

}  // namespace reversi::ai
