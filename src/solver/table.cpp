#include "solver/table.h"

#include <algorithm>
#include <bit>

namespace reversi::solver {
namespace {

using bitboard::Bits;

// Data word: lower + 64 (8 bits), upper + 64 (8), best + 1 (8), empties (8),
// date (8); never 0, so an empty slot (all zero) matches no position.
std::uint64_t Pack(const TableEntry& e, std::uint32_t date) {
  return static_cast<std::uint64_t>(e.lower + 64) | static_cast<std::uint64_t>(e.upper + 64) << 8 |
         static_cast<std::uint64_t>(e.best + 1) << 16 |
         static_cast<std::uint64_t>(e.empties) << 24 | static_cast<std::uint64_t>(date) << 32 |
         std::uint64_t{1} << 40;
}

TableEntry Unpack(std::uint64_t d) {
  return {static_cast<int>(d & 0xff) - 64, static_cast<int>((d >> 8) & 0xff) - 64,
          static_cast<int>((d >> 16) & 0xff) - 1, static_cast<int>((d >> 24) & 0xff)};
}

std::uint32_t DateOf(std::uint64_t d) { return (d >> 32) & 0xff; }

}  // namespace

Table::Table(std::size_t megabytes) {
  const std::size_t bytes = std::max<std::size_t>(megabytes, 1) << 20;
  buckets_ = std::bit_floor(bytes / (BUCKET_ENTRIES * sizeof(Slot)));
  slots_ = std::make_unique<Slot[]>(buckets_ * BUCKET_ENTRIES);
}

std::size_t Table::BucketOf(Bits own, Bits opp) const {
  Bits h = own * 0x9E3779B97F4A7C15ULL ^ std::rotl(opp * 0xC2B2AE3D27D4EB4FULL, 31);
  h ^= h >> 29;
  return static_cast<std::size_t>(h & (buckets_ - 1)) * BUCKET_ENTRIES;
}

bool Table::Probe(Bits own, Bits opp, TableEntry& entry) const {
  const Slot* bucket = &slots_[BucketOf(own, opp)];
  for (int i = 0; i < BUCKET_ENTRIES; ++i) {
    const std::uint64_t d = bucket[i].data.load(std::memory_order_relaxed);
    if ((bucket[i].own.load(std::memory_order_relaxed) ^ d) == own &&
        (bucket[i].opp.load(std::memory_order_relaxed) ^ d) == opp && d != 0) {
      entry = Unpack(d);
      return true;
    }
  }
  return false;
}

void Table::Store(Bits own, Bits opp, const TableEntry& entry) {
  Slot* bucket = &slots_[BucketOf(own, opp)];
  Slot* victim = nullptr;
  int victimRank = 1 << 30;
  for (int i = 0; i < BUCKET_ENTRIES; ++i) {
    const std::uint64_t d = bucket[i].data.load(std::memory_order_relaxed);
    if ((bucket[i].own.load(std::memory_order_relaxed) ^ d) == own &&
        (bucket[i].opp.load(std::memory_order_relaxed) ^ d) == opp) {
      victim = &bucket[i];
      break;
    }
    // Older solves go first, then the shallowest entries.
    const int rank = (DateOf(d) == date_ ? 256 : 0) + static_cast<int>((d >> 24) & 0xff);
    if (rank < victimRank) {
      victimRank = rank;
      victim = &bucket[i];
    }
  }
  const std::uint64_t d = Pack(entry, date_);
  victim->data.store(d, std::memory_order_relaxed);
  victim->own.store(own ^ d, std::memory_order_relaxed);
  victim->opp.store(opp ^ d, std::memory_order_relaxed);
}

void Table::Clear() {
  for (std::size_t i = 0; i < buckets_ * BUCKET_ENTRIES; ++i) {
    slots_[i].own.store(0, std::memory_order_relaxed);
    slots_[i].opp.store(0, std::memory_order_relaxed);
    slots_[i].data.store(0, std::memory_order_relaxed);
  }
}

}  // namespace reversi::solver
